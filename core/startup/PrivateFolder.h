#pragma once

// A folder only this user can enter: a real directory (never a symbolic
// link) owned by the user, with no access for group or others. The folder
// is held open, so the folder that was checked is the one files are made
// in, whatever happens to its path afterwards.

#include <QString>

namespace tavrin {

class PrivateFolder {
public:
    // What to do with a folder of this user that lets group or others in.
    enum class LooseMode {
        Refuse,  // not private: somebody else may have put files in it
        Tighten, // close it (mode 0700): a folder in the user's own home
    };

    // Opens the folder at `path`. With `create`, a missing folder and its
    // missing parents are created with mode 0700 first. IsOpen() is false
    // when the folder is missing, not a real directory, another user's, or
    // open to others and not tightened.
    PrivateFolder(const QString &path, bool create, LooseMode looseMode);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    const QString &Path() const { return path_; }

    // Opens, creating it with mode 0600 when missing, the regular file
    // `name` of this user in the folder for reading and writing,
    // close-on-exec and never through a symbolic link. Returns the file
    // descriptor, which the caller closes, or -1.
    int OpenOwnFile(const QString &name) const;

private:
    int fd_ = -1;
    QString path_;
};

} // namespace tavrin
