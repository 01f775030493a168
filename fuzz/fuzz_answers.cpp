// Any bytes as a server answer, read the way the handlers read one: the
// lenient member readers on every member, and every record's fromJson on the
// object and on each object inside its lists.
#include "components/JsonFields.h"
#include "components/common/Records.h"
#include "views/golfers/RevisionRecord.h"
#include "views/scores/ScoreHoleDetail.h"
#include "views/scores/TeeRecord.h"

#include <QJsonArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void readMembers(const QJsonObject &object)
{
    using namespace JsonFields;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        const QString asText = text(value);
        // A whole number that fits an int is written as its digits.
        const double number = value.toDouble();
        if (value.isDouble() && std::abs(number) < 2e9 && number == std::trunc(number) &&
            asText != QString::number(qint64(number)))
            std::abort();
        (void)textOrNull(object, it.key());
        (void)leadingWholeNumber(value);
        (void)truncatedWholeNumber(value);
        (void)numberEquals(value, 1);
        const QJsonArray members = list(object, it.key());
        (void)objectAt(members, 0);
        (void)objectAt(members, members.size());
    }
    (void)ScoreSummary::fromJson(object);
    (void)GolferSearchResult::fromJson(object);
    (void)RevisionRecord::fromJson(object);
    (void)ScoreHoleDetail::fromJson(object);
    (void)TeeRecord::fromJson(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto object = JsonFields::parseObject(answer);
    if (!object)
        return 0;
    readMembers(*object);
    for (const QJsonValue &member : *object)
        for (const QJsonValue &element : member.toArray())
            if (element.isObject())
                readMembers(element.toObject());
    return 0;
}
