// Drives the real window the way a user would, for the window tests.
#pragma once

#include "Horvane.h"
#include "startup/StartUp.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

struct SeenWarning
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString face;   // the font family its text is drawn in
    QString button; // the OK button's caption
};

// Types as a keyboard would, Thai letters included (QTest::keyClicks takes only Latin-1).
inline void type(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

class WindowDriver
{
protected:
    std::unique_ptr<Horvane> window;

    // As the program opens it, after a test may have changed the desktop's style or palette.
    bool open()
    {
        SetUpApplication();
        window = std::make_unique<Horvane>();
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window.get()) &&
               QTest::qWaitForWindowActive(window.get());
    }

    void close() { window.reset(); }

    // Stops the test, naming the control, in every build: carrying on would only crash later.
    template <typename T> T* control(const char* name) const
    {
        auto* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("The window has no %s called \"%s\"", T::staticMetaObject.className(), name);
        return found;
    }

    void predict(const QString& sex, const QString& age)
    {
        auto* combo = control<QComboBox>("Combo1");
        combo->clearEditText();
        type(combo->lineEdit(), sex);
        auto* ageBox = control<QLineEdit>("Text1");
        ageBox->clear();
        type(ageBox, age);
        QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    }

    // Runs the action and dismisses the warning it opens, if any, remembering what it said.
    static std::optional<SeenWarning> dismissingWarning(const std::function<void()>& action)
    {
        std::optional<SeenWarning> seen;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                seen = SeenWarning{box->text(),
                                   box->windowTitle(),
                                   box->icon(),
                                   int(box->buttons().size()),
                                   QFontInfo(text->font()).family(),
                                   box->button(QMessageBox::Ok)->text()};
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(10);
        action();
        return seen;
    }

    QColor resultColour() const
    {
        auto* label = control<QLabel>("Label4");
        label->ensurePolished();
        return label->palette().color(label->foregroundRole());
    }
};
