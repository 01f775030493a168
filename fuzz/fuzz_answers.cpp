// Any bytes as a server answer, read the way the handlers read one: the
// lenient member readers on every member; every record's fromJson, and the
// rows the lists draw from it, on the object and on each object inside its
// lists; the scorecard reader on each list; the post reader on the whole text.
#include "components/JsonFields.h"
#include "components/MemberRecord.h"
#include "components/common/Records.h"
#include "views/golfcourses/CourseRow.h"
#include "views/golfers/GolferRow.h"
#include "views/golfers/RevisionRecord.h"
#include "views/scores/ScoreHoleDetail.h"
#include "views/scores/ScorePost.h"
#include "views/scores/ScoreRow.h"
#include "views/scores/TeeRecord.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every role a list's delegate can ask for, and one it does not know.
template <typename Row>
void drawRow(const Row &row)
{
    const auto roles = Row::roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        (void)row.data(it.key());
    require(!row.data(Qt::UserRole + 1000).isValid());
}

void readRecords(const QJsonObject &object)
{
    if (const auto score = ScoreSummary::fromJson(object)) {
        for (const bool general : {false, true})
            if (const auto row = ScoreRow::fromJson(object, general))
                drawRow(*row);
        const ScoreDetailsRecord details = ScoreDetailsRecord::fromSummary(*score, true);
        require(ScoreDetailsRecord::fromVariant(details.toVariant()).toVariant() == details.toVariant());
    }
    if (const auto golfer = GolferSearchResult::fromJson(object)) {
        drawRow(GolferRow{*golfer});
        (void)golfer->IndividualID();
        const QVariant handed = GolferSearchResult::toVariantList({*golfer});
        require(GolferSearchResult::toVariantList(GolferSearchResult::fromVariantList(handed)) == handed);
    }
    if (const auto course = CourseRow::fromJson(object)) {
        drawRow(*course);
        // The list the results screen is pushed with reads back as it was.
        const QVariant handed = CourseRow::toVariant({*course});
        require(CourseRow::toVariant(CourseRow::fromVariant(handed)) == handed);
    }
    if (const auto revision = RevisionRecord::fromJson(object))
        drawRow(*revision);
    if (const auto tee = TeeRecord::fromJson(object))
        drawRow(*tee);
    if (const auto hole = ScoreHoleDetail::fromJson(object))
        require(hole->number() >= 1 && hole->number() <= 18);
    (void)MemberRecord::fromJson(object);
}

void readMembers(const QJsonObject &object)
{
    using namespace JsonFields;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        const QString asText = text(value);
        // Every text read is whole characters, as the database can keep it.
        require(asText.isValidUtf16());
        // A whole number that fits an int is written as its digits.
        const double number = value.toDouble();
        if (value.isDouble() && std::abs(number) < 2e9 && number == std::trunc(number))
            require(asText == QString::number(qint64(number)));
        (void)textOrNull(object, it.key());
        (void)leadingWholeNumber(value);
        (void)truncatedWholeNumber(value);
        (void)numberEquals(value, 1);
        const QJsonArray members = list(object, it.key());
        (void)objectAt(members, 0);
        require(!objectAt(members, members.size()));
        require(!objectAt(members, -1));

        // A card draws each hole once, in hole order.
        int last = 0;
        for (const ScoreHoleDetail &hole : cardHoles(members)) {
            require(hole.number() > last && hole.number() <= 18);
            last = hole.number();
        }
    }
    readRecords(object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    // A recorded round always names a score that can be opened.
    const ScorePost::Result post = ScorePost::read(answer);
    static const QRegularExpression id(QStringLiteral("^[0-9]+$"));
    require((post.outcome == ScorePost::Outcome::Recorded) == !post.scoreID.isEmpty());
    require(post.scoreID.isEmpty() || id.match(post.scoreID).hasMatch());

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
