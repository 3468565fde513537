// Startup notification messages other programs send to the root window,
// read the way the launcher reads them; and any text cut into the pieces of
// a client message and put together again.
#include "FuzzInput.h"

#include "launch/StartupMessage.h"

using tavrin::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = tavrin::fuzz::InputBytes(data, size);
    if (const std::optional<tavrin::StartupMessage> message = tavrin::ParseStartupMessage(bytes)) {
        Check(!message->kind.isEmpty(), "a message without a kind");
        for (const auto &[key, value] : message->fields)
            Check(!key.isEmpty(), "a field without a key");
        // What the launcher would send of it reads back as a message too.
        Check(tavrin::ParseStartupMessage(tavrin::StartupMessageText(*message)).has_value(),
              "the text made of a message does not read back");
    }

    // The pieces hold the text up to its first zero byte, then zero bytes.
    const std::vector<tavrin::StartupChunk> chunks = tavrin::StartupMessageChunks(bytes);
    QByteArray joined;
    for (const tavrin::StartupChunk &chunk : chunks)
        joined.append(chunk.data(), tavrin::StartupChunkBytes);
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    Check(joined.startsWith(text), "the pieces do not start with the text");
    Check(joined.size() > text.size() && joined[text.size()] == '\0', "the text is not ended by a zero byte");
    return 0;
}
