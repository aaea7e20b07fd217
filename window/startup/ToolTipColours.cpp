#include "ToolTipColours.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace {

// The style the application has, but for the tooltip's panel: the palette's colour inside a
// line of the tooltip's text colour.
class PaletteToolTips : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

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
