// A label of plain text that wraps within its width. It paints its text as QLabel does, but
// keeps the layout of each text it has shown, so that showing a text again lays out nothing:
// a Predict that comes back to a cell only draws.
#pragma once

#include "DesignLabel.h"

#include <QTextLayout>

#include <memory>
#include <unordered_map>

class WrappingLabel : public DesignLabel
{
public:
    WrappingLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A text in lines for a box of the given size, as it is painted.
    struct WrappedText
    {
        WrappedText(const QString& text, const QFont& font, const QPaintDevice* device, QSize box);

        QTextLayout layout;
        QRectF bounds; // from the box's top left
        QSize box;
    };

    QRect TextRect() const;
    // The text's lines for the box: kept from an earlier paint, or laid out now and kept.
    const WrappedText& LayoutFor(const QString& text, const QRect& box);

    std::unordered_map<QString, std::unique_ptr<WrappedText>> layouts;
    qreal layoutsRatio = 0;
};
