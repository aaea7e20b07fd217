// A label of plain text that wraps within its width. It paints its text as QLabel does, but
// keeps the layout of each text it has shown, so that showing a text again lays out nothing:
// a Predict that comes back to a cell only draws. Zoomed, it breaks the lines where the
// design's font breaks them in the design's width, so that they are the same lines at every
// size, however the faces' hinting rounds their letters at each.
#pragma once

#include "DesignLabel.h"

#include <QTextLayout>

#include <memory>
#include <unordered_map>

class WrappingLabel : public DesignLabel
{
    Q_OBJECT

public:
    WrappingLabel(const QString& text, QWidget* parent);

    // The design's font and size, which the lines are broken in, and the zoom the label is
    // shown at.
    void SetLineBreaksFrom(const QFont& designFont, QSize designSize, double zoom);
    // Margins round the text, as the design's size has them; the zoom widens them.
    void SetTextMargins(QMargins designMargins);

    // What a screen reader reads the text by: where each line painted starts in the text,
    // then the text's length (text past the last line that fits is not painted, and counts
    // as part of it); and where the characters from..to are painted, in the label.
    QList<qsizetype> LineStarts();
    QRect CharactersRect(int from, int to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A text in lines for a box of the given size, as it is painted.
    struct WrappedText
    {
        // Breaking the lines where the given lengths end them, where there are any.
        WrappedText(const QString& text, const QFont& font, const QPaintDevice* device, QSize box,
                    const QList<int>& lineLengths);

        QTextLayout layout;
        QRectF bounds; // from the box's top left
        QSize box;
    };

    // Where the text goes within the contents, less the margin and the indent.
    QRect TextRect(QRect contents, const QFontMetrics& metrics) const;
    // The width of the text at the design's size.
    int DesignTextWidth() const;
    // The text's lines for the box: kept from an earlier paint, or laid out now and kept.
    const WrappedText& LayoutFor(const QString& text, const QRect& box);
    // The lines of the text shown now.
    const WrappedText& Shown();

    std::unordered_map<QString, std::unique_ptr<WrappedText>> layouts;
    qreal layoutsRatio = 0;
    QFont designFont;
    QSize designSize;
    QMargins designMargins;
    double zoom = 1;
};
