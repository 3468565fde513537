#pragma once

// The work area of an output on sway, as its IPC socket tells it (the i3
// IPC protocol). A message is the magic "i3-ipc", the payload's length and
// the message type (each 32 bits, in the host's byte order), then the
// payload; the reply has the same header with the type of the request.
// GET_WORKSPACES is answered with a JSON array of the workspaces, each with
// its output's name, whether it is the one shown there, and its rect: the
// output's area less the panels' exclusive zones, in layout coordinates
// (logical pixels, the toolkit's screen coordinates).

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

namespace tavrin {

inline constexpr std::uint32_t SwayGetWorkspaces = 1;
inline constexpr int SwayIpcHeaderSize = 14;
// Far above what a desktop's workspaces take; a longer reply is refused.
inline constexpr std::uint32_t SwayIpcMaxPayload = 1U << 20;

// The message asking `type` with an empty payload.
QByteArray SwayIpcRequest(std::uint32_t type);

// The payload length announced by the header of a reply to `type`;
// nothing when `header` is no such header (too short, another magic or
// type) or announces more than SwayIpcMaxPayload.
std::optional<std::uint32_t> SwayIpcReplyLength(const QByteArray &header, std::uint32_t type);

// The rect of the workspace shown on the output named `output`, from the
// payload of a GET_WORKSPACES reply; nothing when the payload is no JSON
// array, no workspace of that output is visible, or its rect is empty.
std::optional<QRect> VisibleWorkspaceArea(const QByteArray &payload, const QString &output);

} // namespace tavrin
