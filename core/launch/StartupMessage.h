#pragma once

// The texts of freedesktop startup notification, which tell the desktop that
// a program is starting and when its start is over, and how they travel
// between X clients.
//
// A text is a kind, a colon and key=value pairs separated by spaces:
//   new: ID=tavrin-42-host-gedit-1_TIME1234 NAME="Text Editor" BIN=gedit
// A value with a space, a double quote or a backslash is written inside
// double quotes, with each quote and backslash in it escaped by a
// backslash; a reader also takes a backslash escape outside quotes (some
// programs write "a\ b" for "a b").
//
// On X11 the text and its terminating zero byte go to the root window in
// client messages of 20 bytes each (format 8): the first one of type
// _NET_STARTUP_INFO_BEGIN, the ones after it _NET_STARTUP_INFO, all naming
// the same window; the zero byte ends the text.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tavrin {

struct StartupMessage {
    QString kind; // "new", "change", "remove"
    std::vector<std::pair<QString, QString>> fields;

    // The value of the key, or the empty text when the message has none.
    QString Value(const QString &key) const;
    bool operator==(const StartupMessage &) const = default;
};

// The value as the text carries it (quoted only where it must be).
QString QuoteStartupValue(const QString &value);

// The message as UTF-8 text, without the terminating zero. Fields with an
// empty value are left out; zero bytes in keys or values are dropped (they
// would end the text early).
QByteArray StartupMessageText(const StartupMessage &message);

// Reads a received text; none when it has no "kind:" at its start. The
// text ends at its first zero byte, if it has one. Pairs without "=" are
// skipped.
std::optional<StartupMessage> ParseStartupMessage(const QByteArray &text);

constexpr int StartupChunkBytes = 20;
using StartupChunk = std::array<char, StartupChunkBytes>;

// The client message payloads for the text: the text and its zero byte,
// cut into 20-byte pieces, the last one filled up with zero bytes. A text
// of 19 bytes takes one piece, one of 20 bytes two (the second holding the
// zero byte alone).
std::vector<StartupChunk> StartupMessageChunks(const QByteArray &text);

// Puts the texts together again from the pieces as they arrive from any
// number of senders, each known by the window its pieces name.
class StartupMessageAssembler {
public:
    // Texts longer than this are dropped, piece by piece, as they come.
    static constexpr qsizetype MaxTextBytes = 4096;

    // begin: the piece came as _NET_STARTUP_INFO_BEGIN, which starts the
    // window's text anew. Returns the text once its zero byte has come; a
    // piece that continues no text is ignored.
    std::optional<QByteArray> Add(std::uint32_t window, bool begin, const StartupChunk &piece);

private:
    std::map<std::uint32_t, QByteArray> partial_;
};

// The startup id of one launch:
//   <launcher>-<pid>-<host>-<program>-<counter>_TIME<timestamp>
// where the program is the file name of what starts and the timestamp the
// X server time of the click that started it. Spaces, slashes, quotes,
// backslashes and control characters in the host and program become "_".
QString MakeStartupId(const QString &launcher, std::int64_t pid, const QString &host, const QString &program,
                      std::uint32_t counter, std::uint32_t timestamp);

} // namespace tavrin
