// sway's IPC reply: the header's length and the work area read from the
// payload. Input: the 14 header bytes, then the payload (a JSON text).
#include "FuzzInput.h"

#include "docking/SwayWorkspaces.h"

using tavrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = tavrin::fuzz::InputBytes(data, size);
    const QByteArray header = bytes.left(tavrin::SwayIpcHeaderSize);
    const std::optional<std::uint32_t> length = tavrin::SwayIpcReplyLength(header, tavrin::SwayGetWorkspaces);
    Check(!length || *length <= tavrin::SwayIpcMaxPayload, "a length past the bound was accepted");
    Check(!length || header.startsWith("i3-ipc"), "a header without the magic was accepted");
    const QByteArray payload = bytes.mid(tavrin::SwayIpcHeaderSize);
    for (const char *output : {"DP-1", "HDMI-A-1", ""}) {
        const std::optional<QRect> area = tavrin::VisibleWorkspaceArea(payload, QString::fromLatin1(output));
        Check(!area || (area->width() > 0 && area->height() > 0), "an empty work area was given");
    }
    return 0;
}
