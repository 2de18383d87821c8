#ifndef SLIDERPARTS_H
#define SLIDERPARTS_H

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace SliderParts {

struct Access : QSlider
{
    using QSlider::initStyleOption;
};

inline QRect part(const QSlider *slider, QStyle::SubControl subControl)
{
    QStyleOptionSlider option;
    (slider->*(&Access::initStyleOption))(&option);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, subControl, slider);
}

} // namespace SliderParts

// The handle and the groove of a slider as its style draws them, in the slider's coordinates.
inline QRect handleRect(const QSlider *slider)
{
    return SliderParts::part(slider, QStyle::SC_SliderHandle);
}

inline QRect grooveRect(const QSlider *slider)
{
    return SliderParts::part(slider, QStyle::SC_SliderGroove);
}

#endif // SLIDERPARTS_H
