// The text of a desktop entry file and the expansion of its Exec line.
#include "FuzzInput.h"

#include "bar/DesktopEntry.h"
#include "bar/ShellWords.h"

using tavrin::DesktopEntry;
using tavrin::fuzz::Check;

namespace {

// A value written the way the parser decodes it: every blank and backslash
// escaped, so trimming and decoding give the value back unchanged.
QString Escape(const QString &value)
{
    QString escaped;
    for (QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u' ')
            escaped += QStringLiteral("\\s");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString Write(const DesktopEntry &entry)
{
    QString text = QStringLiteral("[Desktop Entry]\n");
    const auto line = [&](const char *key, const QString &value) {
        text += QLatin1String(key) + u'=' + Escape(value) + u'\n';
    };
    line("Type", entry.type);
    line("Name", entry.name);
    line("Exec", entry.exec);
    line("TryExec", entry.tryExec);
    line("Icon", entry.icon);
    line("URL", entry.url);
    line("Path", entry.path);
    line("Terminal", entry.terminal ? QStringLiteral("true") : QStringLiteral("false"));
    return text;
}

bool Same(const DesktopEntry &a, const DesktopEntry &b)
{
    return a.type == b.type && a.name == b.name && a.exec == b.exec && a.tryExec == b.tryExec && a.icon == b.icon
           && a.url == b.url && a.path == b.path && a.terminal == b.terminal;
}

bool HasGroupLine(const QString &text)
{
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed() == u"[Desktop Entry]")
            return true;
    }
    return false;
}

void CheckExpansion(const DesktopEntry &entry, const QStringList &files)
{
    const QString self = QStringLiteral("/apps/fuzz.desktop");
    const std::vector<QStringList> commands = tavrin::ExpandExec(entry, files, self);
    for (const QStringList &command : commands)
        Check(!command.isEmpty() && !command.first().isEmpty(), "a command line without a program");
    if (files.isEmpty() && !entry.exec.contains(u'%')) {
        // Without codes and files the Exec line is its words.
        const QStringList words = tavrin::SplitShellWords(entry.exec);
        const bool runnable = !words.isEmpty() && !words.first().isEmpty();
        Check(commands.size() == (runnable ? 1u : 0u), "plain Exec line gave a different number of commands");
        if (runnable)
            Check(commands.front() == words, "plain Exec line expanded differently");
    }
    if (!entry.exec.contains(u'%') && !commands.empty()) {
        // Without codes the files are appended, each one whole.
        for (const QString &file : files)
            Check(commands.front().contains(file), "a file was lost");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(tavrin::fuzz::InputBytes(data, size));
    const std::optional<DesktopEntry> entry = tavrin::ParseDesktopEntry(text);
    Check(entry.has_value() == HasGroupLine(text), "entry found without its group or missed with it");
    if (!entry)
        return 0;

    const std::optional<DesktopEntry> again = tavrin::ParseDesktopEntry(Write(*entry));
    Check(again && Same(*entry, *again), "the entry does not read back from its written form");

    CheckExpansion(*entry, {});
    CheckExpansion(*entry, {QStringLiteral("/home/u/a b.txt")});
    CheckExpansion(*entry, {QStringLiteral("/x/one"), QStringLiteral("/x/two 'quoted'"), QStringLiteral("%f")});
    return 0;
}
