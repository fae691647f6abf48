// IntToStr and a strict StrToInt.
#include "toolkit/Conversions.h"

#include <limits>

#include "toolkit/Exceptions.h"

namespace velmarot {

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

std::int32_t StrToInt(const QString& text)
{
    const auto fail = [&] {
        throw EConvertError("«" + text.toStdString() + "» — не целое число");
    };
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        i = 1;
    if (i == text.size())
        fail();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            fail();
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            fail();
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        fail();
    return static_cast<std::int32_t>(value);
}

}  // namespace velmarot
