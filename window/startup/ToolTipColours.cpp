#include "ToolTipColours.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace {

// The style the application has, but for tooltips: their panel in the palette's colour inside
// a line of the tooltip's text colour, and their text in its own colour, which Windows' style
// sets to its theme's on each tooltip.
class PaletteToolTips : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->inherits("QTipLabel"))
            widget->setPalette(QToolTip::palette());
    }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelTipLabel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(option->palette.color(QPalette::ToolTipText));
        painter->setBrush(option->palette.brush(QPalette::ToolTipBase));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void KeepToolTipColours(const QPalette& palette)
{
    QToolTip::setPalette(palette);
    const QString themed = QStringLiteral("windowsvista");
    if (QApplication::style()->name().compare(themed, Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new PaletteToolTips(QStyleFactory::create(themed)));
}
