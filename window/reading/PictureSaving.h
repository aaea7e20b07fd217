// Saving the picture of the window as a PNG file the user chooses.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace PictureSaving {

// The user's pictures folder, or home where there is none, with the file name in it.
QString SuggestedPath(const QString& fileName);

// Asks with the desktop's file dialog where to save, offering the suggested path; empty when
// the user declines.
QString AskWithFileDialog(QWidget* parent, const QString& suggested);

// What became of a save: written, or the Thai warning that says why not.
struct Result
{
    bool saved = false;
    QString warning;
};

// Writes all or nothing: the file appears only once the whole picture is written.
Result Save(const QImage& picture, const QString& path);

} // namespace PictureSaving
