/*
 * Lets a combo box's own style draw and measure it at the design's size, then scales the result to
 * the zoom. Apply puts the style on a box or changes the zoom of the one already there; from then
 * on Qt calls the two overrides, which hand the base style a copy of the option with an unzoomed
 * rectangle. Other controls, a zoom of 1 and calls made while the base style is at work pass
 * straight through to QProxyStyle.
 */
#include "ZoomedStyle.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

ZoomedStyle::ZoomedStyle(QStyle* style, double zoom) : QProxyStyle(style), zoom(zoom) {}

void ZoomedStyle::Apply(QComboBox* box, double zoom)
{
    if (auto* zoomed = dynamic_cast<ZoomedStyle*>(box->style())) {
        zoomed->zoom = zoom;
        box->update();
        return;
    }
    if (zoom == 1)
        return;
    // The box's own style goes into this one, which owns it from then on; the application's
    // stays the application's.
    QStyle* own = box->style();
    // QProxyStyle takes ownership of its base, so a style that is not the box's child is replaced
    // by a new one of the same name.
    if (own->parent() != box)
        own = QStyleFactory::create(own->name());
    auto* zoomed = new ZoomedStyle(own, zoom);
    // QWidget::setStyle takes no ownership; as the box's child, the style is deleted with it.
    zoomed->setParent(box);
    box->setStyle(zoomed);
}

QRect ZoomedStyle::Unzoomed(const QRect& zoomed) const
{
    // At a zoom of 1.5, 86 by 33 becomes 57 by 22.
    return {0, 0, qRound(zoomed.width() / zoom), qRound(zoomed.height() / zoom)};
}

// Drawn at the design's size into an image of the box's own pixels at the zoom, which the style
// then takes for the pixel density it draws for.
void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !box || zoom == 1 || inStyle) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage drawn(option->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // At ratio 2 and zoom 1.5, a box 60 wide has an image of 120 pixels; a density of 3 makes that
    // 40 units, the unzoomed width.
    drawn.setDevicePixelRatio(ratio * zoom);
    QStyleOptionComboBox unzoomed = *box;
    unzoomed.rect = Unzoomed(option->rect);
    QPainter inside(&drawn);
    // The base style may ask the proxy for the parts' rectangles as it draws; without the flag
    // those would come back scaled already.
    inStyle = true;
    baseStyle()->drawComplexControl(control, &unzoomed, &inside, widget);
    inStyle = false;
    inside.end();
    // At the screen's own density the same pixels fill the whole zoomed rectangle.
    drawn.setDevicePixelRatio(ratio);
    painter->drawImage(option->rect.topLeft(), drawn);
}

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !box || zoom == 1 || inStyle)
        return QProxyStyle::subControlRect(control, option, part, widget);
    QStyleOptionComboBox unzoomed = *box;
    unzoomed.rect = Unzoomed(option->rect);
    inStyle = true;
    const QRect rect = baseStyle()->subControlRect(control, &unzoomed, part, widget);
    inStyle = false;
    // The part was measured from the origin, so it is scaled first and moved to the option's
    // corner afterwards.
    const QRectF zoomed(rect.x() * zoom, rect.y() * zoom, rect.width() * zoom,
                        rect.height() * zoom);
    return zoomed.toRect().translated(option->rect.topLeft());
}
