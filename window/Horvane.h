// The program's only window: banners, the wheel picture, the two inputs, the three buttons
// and the result area.
#pragma once

#include "PredictCommand.h"
#include "PredictView.h"
#include "ToolkitTexts.h"
#include "settings/UserSettings.h"

#include <QWidget>

class Announcer;
class CellGuide;
class QComboBox;
class QLabel;
class QLineEdit;
class ReadingCaret;
class ReadingMenu;
class WheelMark;
class WrappingLabel;
class WindowZoom;

class Horvane : public QWidget, public PredictView
{
    Q_OBJECT

public:
    // Opens at the zoom remembered, or the largest step below it that fits the screen.
    explicit Horvane(const UserSettings::Remembered& remembered = UserSettings::Read(),
                     QWidget* parent = nullptr);

    std::u16string ReadSexText() const override;
    std::u16string ReadAgeText() const override;
    void ShowWarning(std::u16string_view message, std::u16string_view title) override;
    void SetResultColour(FortuneWheel::Colour colour) override;
    void SetResultText(std::u16string_view text) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowAtZoom(double zoom);
    void KeepControlsCentred();
    void FitResultToWindow();
    void ShowWheel();
    void SetUpKeyboard();
    void DescribeForAssistiveTechnology();

    void Load();
    void EmptyInputs();
    void Command1Click();
    void FollowUp(const PredictOutcome& outcome);
    void Command2Click();
    void Command3Click();
    void ShowReading(const std::optional<Prediction>& reading);
    void OpenGuide(std::optional<FortuneWheel::Cell> cell);
    void FocusToFix(Input input);

    template <typename Widget> Widget* Find(const char* name) const;

    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    WrappingLabel* Label4 = nullptr;
    WheelMark* wheelMark = nullptr;
    ReadingMenu* readingMenu = nullptr;
    ReadingCaret* readingCaret = nullptr;
    Announcer* announcer = nullptr;
    WindowZoom* windowZoom = nullptr;
    double zoom = 1;
    CellGuide* guide = nullptr; // made when first opened
    QPoint layoutOffset;        // of the controls from their designed places
    PredictCommand predict{*this, [this](const PredictOutcome& outcome) { FollowUp(outcome); }};
    ToolkitTexts toolkitTexts; // installed while the window lives
};
