#include "MessageBoxes.h"

#include "PredictMessages.h"

#include <QLabel>
#include <QMessageBox>

namespace MessageBoxes {
namespace {

// For a screen reader.
constexpr auto WarningIconName = u"คำเตือน";
constexpr auto QuestionIconName = u"คำถาม";

// Qt's message box keeps its icon in a label of this private name.
void NameIcon(QMessageBox& box, const char16_t* name)
{
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QString::fromUtf16(name));
}

// Every message is plain text: one that names a file would otherwise be taken for markup where
// the name holds something like a tag, "<b>", and be shown and read without it.
void SetUp(QMessageBox& box, const char16_t* iconName)
{
    box.setTextFormat(Qt::PlainText);
    NameIcon(box, iconName);
}

} // namespace

void Warn(QWidget* parent, const QString& message)
{
    Warn(parent, message, QStringView(PredictMessages::Title).toString());
}

void Warn(QWidget* parent, const QString& message, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    SetUp(box, WarningIconName);
    box.exec();
}

bool Ask(QWidget* parent, const QString& question, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    SetUp(box, QuestionIconName);
    return box.exec() == QMessageBox::Yes;
}

} // namespace MessageBoxes
