// Any texts as the base, the path and the query values of a request, and as
// the values each request of the app is built with: the address is built
// without fault, a server reading the query gets back every key and value
// exactly as it was sent and in the same order, and a value never moves the
// request to another host or path. Any two numbers as a position: each goes
// out as plain decimal digits.
#include "components/Endpoints.h"
#include "components/ServerRequest.h"

#include <QByteArrayList>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition, const QUrl &url)
{
    if (condition)
        return;
    std::fprintf(stderr, "wrong address: %s\n", url.toEncoded().constData());
    std::abort();
}

const QString kBase = QStringLiteral("https://handicap.example");

// The query as a server reads it: pairs apart at "&", key and value apart
// at the first "=", "+" as a blank, then the percent escapes as UTF-8.
QList<std::pair<QString, QString>> serverReads(const QByteArray &query)
{
    auto decoded = [](QByteArray part) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
    };
    QList<std::pair<QString, QString>> pairs;
    if (query.isEmpty())
        return pairs;
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        pairs.append({decoded(pair.left(equals < 0 ? pair.size() : equals)),
                      equals < 0 ? QString() : decoded(pair.mid(equals + 1))});
    }
    return pairs;
}

// The call as the server receives it under a sound base.
void readsBackWhole(const ServerCall &call)
{
    const QUrl url = buildServerUrl(kBase, call.path, call.query, call.leadingAmpersand);
    require(url.isValid() && isSafeServerUrl(url), url);
    require(url.host() == QLatin1String("handicap.example") && url.path() == call.path, url);
    QList<std::pair<QString, QString>> read = serverReads(url.query(QUrl::FullyEncoded).toLatin1());
    // "?&": the empty parameter the course detail query begins with.
    if (call.leadingAmpersand) {
        require(!read.isEmpty() && read.first() == std::pair<QString, QString>(), url);
        read.removeFirst();
    }
    require(read.size() == call.query.size(), url);
    for (qsizetype i = 0; i < read.size(); ++i)
        require(read.at(i).first == call.query.at(i).key && read.at(i).second == call.query.at(i).value, url);
}

void positionGoesOutPlain(double value)
{
    if (!std::isfinite(value))
        return;
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,7})?$"));
    const QString text = Endpoints::plainDecimal(value);
    if (!plain.match(text).hasMatch() || (std::abs(value) < 1e6 && std::abs(text.toDouble() - value) > 5.1e-8)) {
        std::fprintf(stderr, "%.17g goes out as %s\n", value, qPrintable(text));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Pieces apart at each NUL: the base, the path, then the values.
    const QByteArrayList pieces = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    const QString base = QString::fromUtf8(pieces.value(0));
    const QString path = QString::fromUtf8(pieces.value(1));
    Query query;
    for (qsizetype i = 2; i < pieces.size() && i < 12; ++i)
        query.append({QStringLiteral("k%1").arg(i), QString::fromUtf8(pieces.at(i))});

    const QUrl url = buildServerUrl(base, path, query, size % 2 == 1);
    (void)isSafeServerUrl(url);
    readsBackWhole({QStringLiteral("/p.asp"), query});

    // Every request the app builds from what a member types or a server sent.
    auto v = [&pieces](qsizetype i) { return QString::fromUtf8(pieces.value(i)); };
    using namespace Endpoints;
    for (const ServerCall &call :
         {signIn(v(0), v(1), v(2), v(3)), userDetail(v(0)),
          registration(v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)), memberCourses(v(0)),
          coursesByKeyword(v(0), v(1)), coursesByName(v(0), v(1)), courseDetail(v(0)), courseTees(v(0), v(1)),
          courseScorecard(v(0)), scorePost(query), oneScore(v(0), v(1)), scoreList(v(0), v(1), v(2)),
          scoreHoles(v(0)), golfersByNumber(v(0), v(1)), golfersByName(v(0), v(1), v(2)),
          golferRevisions(v(0))})
        readsBackWhole(call);

    if (size >= 16) {
        double latitude = 0;
        double longitude = 0;
        std::memcpy(&latitude, data, sizeof latitude);
        std::memcpy(&longitude, data + 8, sizeof longitude);
        positionGoesOutPlain(latitude);
        positionGoesOutPlain(longitude);
        readsBackWhole(coursesNear(latitude, longitude));
    }
    return 0;
}
