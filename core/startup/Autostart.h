#pragma once

// Start on login: the launcher's XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/tavrin.desktop. The desktop session starts
// every enabled entry of that folder when the user logs in.
//
// The entry starts the launcher the way the running copy was started: the
// same program file, the same options, in the same folder (Path=), so a
// launcher kept in a folder of its own comes back with that folder.
//
// Enabled means the file is there, parses as a desktop entry of type
// Application, and is neither Hidden nor switched off with
// X-GNOME-Autostart-enabled=false (as session settings dialogs do).

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

struct AutostartCommand {
    QString program;       // absolute path of the executable
    QStringList arguments; // options after the program
    QString workingFolder; // absolute; empty for none
};

class AutostartEntry {
public:
    AutostartEntry(QString filePath, AutostartCommand command);

    // $XDG_CONFIG_HOME/autostart/tavrin.desktop (~/.config when unset).
    static QString DefaultPath();

    const QString &FilePath() const { return filePath_; }
    bool Enabled() const;
    // The text written for the command.
    QString Text() const;
    // Writes the entry (folder made, file replaced at once) or removes it.
    // The error message when that fails; a missing file is already off.
    std::optional<QString> SetEnabled(bool on) const;

private:
    QString filePath_;
    AutostartCommand command_;
};

// One argument of an Exec line: quoted where the desktop entry
// specification asks for it, "%" doubled. Exposed for tests.
QString ExecArgument(const QString &argument);

} // namespace tavrin
