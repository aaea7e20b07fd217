// Saving the picture of the window as a PNG file the user chooses. Only a regular file is
// ever replaced, and only once the user agrees; a link to one is written through.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace PictureSaving {

// The file name in the folder the last picture was saved in, where the settings keep one that is
// still there; else in the user's pictures folder, else in the home folder (never the root).
QString SuggestedPath(const QString& fileName);

// Asks with the desktop's file dialog where to save, opening in the suggestion's folder with
// its file name offered; empty when the user declines.
QString AskWithFileDialog(QWidget* parent, const QString& suggested);

// What became of a save.
struct Result
{
    enum Status
    {
        Saved,
        Declined,
        Failed
    };
    Status status = Failed;
    QString warning; // when Failed: the Thai warning that names the file and says why
};

// Writes all or nothing: the file appears only once the whole picture is written. Where the
// path names an existing file, the user is first asked, with the file's real name, whether to
// replace it; something that is not a file (a folder, device, FIFO or socket), a link loop and
// a name with control characters are refused. Only the file the user agreed to replace is
// replaced: one put in its place meanwhile is looked at, and asked about, afresh.
Result Save(QWidget* parent, const QImage& picture, const QString& path);

} // namespace PictureSaving
