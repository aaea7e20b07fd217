// What a path names at this moment, without following a link: enough to tell, a moment later,
// whether the same file is still there. A file made in place of a removed one may take its
// inode number, but not the time its contents were written, which a rename keeps.
#pragma once

#include <QString>
#include <QtGlobal>

struct FileIdentity
{
    enum Kind
    {
        Missing, // or out of reach
        File,
        Link,
        Other // a folder, device, FIFO or socket
    };
    Kind kind = Missing;
    quint64 device = 0;
    quint64 node = 0;
    qint64 written = 0; // when its contents were last written, in nanoseconds; Windows: made

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const QString& path);
