/*
 * Holds the region choices of the golfer search and the position chosen among them. The two static
 * lists supply the entries, the constructor takes them over, and setCurrentIndex keeps the
 * position inside the list, so that currentText and value can read an entry without a check of
 * their own. Names may be translated in place, while the codes and the order stay as they are.
 */
#include "views/golfers/RegionList.h"

namespace {

// The code the search sends for a whole country: no region at all.
const QString kWholeCountry = QStringLiteral("ALL");

} // namespace

// The order matters as much as the content: the region setting is stored as a position, so an
// entry added or moved in the middle would make a stored position choose another region. The whole
// country comes last, at position 51, after the fifty states and Washington, D.C.
QList<RegionList::Entry> RegionList::unitedStates()
{
    return {
        {QStringLiteral("Alabama"), QStringLiteral("AL")},
        {QStringLiteral("Alaska"), QStringLiteral("AK")},
        {QStringLiteral("Arizona"), QStringLiteral("AZ")},
        {QStringLiteral("Arkansas"), QStringLiteral("AR")},
        {QStringLiteral("California"), QStringLiteral("CA")},
        {QStringLiteral("Colorado"), QStringLiteral("CO")},
        {QStringLiteral("Connecticut"), QStringLiteral("CT")},
        {QStringLiteral("Delaware"), QStringLiteral("DE")},
        {QStringLiteral("Florida"), QStringLiteral("FL")},
        {QStringLiteral("Georgia"), QStringLiteral("GA")},
        {QStringLiteral("Hawaii"), QStringLiteral("HI")},
        {QStringLiteral("Idaho"), QStringLiteral("ID")},
        {QStringLiteral("Illinois"), QStringLiteral("IL")},
        {QStringLiteral("Indiana"), QStringLiteral("IN")},
        {QStringLiteral("Iowa"), QStringLiteral("IA")},
        {QStringLiteral("Kansas"), QStringLiteral("KS")},
        {QStringLiteral("Kentucky"), QStringLiteral("KY")},
        {QStringLiteral("Louisiana"), QStringLiteral("LA")},
        {QStringLiteral("Maine"), QStringLiteral("ME")},
        {QStringLiteral("Maryland"), QStringLiteral("MD")},
        {QStringLiteral("Massachusetts"), QStringLiteral("MA")},
        {QStringLiteral("Michigan"), QStringLiteral("MI")},
        {QStringLiteral("Minnesota"), QStringLiteral("MN")},
        {QStringLiteral("Mississippi"), QStringLiteral("MS")},
        {QStringLiteral("Missouri"), QStringLiteral("MO")},
        {QStringLiteral("Montana"), QStringLiteral("MT")},
        {QStringLiteral("Nebraska"), QStringLiteral("NE")},
        {QStringLiteral("Nevada"), QStringLiteral("NV")},
        {QStringLiteral("New Hampshire"), QStringLiteral("NH")},
        {QStringLiteral("New Jersey"), QStringLiteral("NJ")},
        {QStringLiteral("New Mexico"), QStringLiteral("NM")},
        {QStringLiteral("New York"), QStringLiteral("NY")},
        {QStringLiteral("North Carolina"), QStringLiteral("NC")},
        {QStringLiteral("North Dakota"), QStringLiteral("ND")},
        {QStringLiteral("Ohio"), QStringLiteral("OH")},
        {QStringLiteral("Oklahoma"), QStringLiteral("OK")},
        {QStringLiteral("Oregon"), QStringLiteral("OR")},
        {QStringLiteral("Pennsylvania"), QStringLiteral("PA")},
        {QStringLiteral("Rhode Island"), QStringLiteral("RI")},
        {QStringLiteral("South Carolina"), QStringLiteral("SC")},
        {QStringLiteral("South Dakota"), QStringLiteral("SD")},
        {QStringLiteral("Tennessee"), QStringLiteral("TN")},
        {QStringLiteral("Texas"), QStringLiteral("TX")},
        {QStringLiteral("Utah"), QStringLiteral("UT")},
        {QStringLiteral("Vermont"), QStringLiteral("VT")},
        {QStringLiteral("Virginia"), QStringLiteral("VA")},
        {QStringLiteral("Washington"), QStringLiteral("WA")},
        {QStringLiteral("Washington, D.C."), QStringLiteral("DC")},
        {QStringLiteral("West Virginia"), QStringLiteral("WV")},
        {QStringLiteral("Wisconsin"), QStringLiteral("WI")},
        {QStringLiteral("Wyoming"), QStringLiteral("WY")},
        {QStringLiteral("All of the United States"), kWholeCountry},
    };
}

// Codes need to be unique only within one list. The position carries over from the same setting as
// the American one, so this order must hold still as well.
QList<RegionList::Entry> RegionList::canada()
{
    return {
        {QStringLiteral("Alberta"), QStringLiteral("AB")},
        {QStringLiteral("British Columbia"), QStringLiteral("BC")},
        {QStringLiteral("Manitoba"), QStringLiteral("MB")},
        {QStringLiteral("New Brunswick"), QStringLiteral("NB")},
        {QStringLiteral("Newfoundland and Labrador"), QStringLiteral("NL")},
        {QStringLiteral("Northwest Territories"), QStringLiteral("NT")},
        {QStringLiteral("Nova Scotia"), QStringLiteral("NS")},
        {QStringLiteral("Nunavut"), QStringLiteral("NU")},
        {QStringLiteral("Ontario"), QStringLiteral("ON")},
        {QStringLiteral("Prince Edward Island"), QStringLiteral("PE")},
        {QStringLiteral("Quebec"), QStringLiteral("QC")},
        {QStringLiteral("Saskatchewan"), QStringLiteral("SK")},
        {QStringLiteral("Yukon"), QStringLiteral("YT")},
        {QStringLiteral("All of Canada"), kWholeCountry},
    };
}

// The entries must not be empty: the position starts at 0, and currentText and value read that
// entry directly. The list is taken by value and moved, so a temporary from unitedStates or canada
// is not copied.
RegionList::RegionList(const QString &name, QList<Entry> entries, QObject *parent)
    : QObject(parent), m_entries(std::move(entries))
{
    // The object name tells the two lists of one screen apart, such as RegionUS and RegionCA.
    setObjectName(name);
}

// Builds a new list at each call, in entry order, so a position in it is also a valid
// currentIndex. After translate it holds the translated names.
QStringList RegionList::texts() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        out << e.text;
    return out;
}

void RegionList::setCurrentIndex(int index)
{
    // With the 14 Canadian entries, 13 is kept, while 14 and -1 both become 0.
    if (index < 0 || index >= m_entries.size())
        index = 0;
    // Compared after the fallback, so an invalid position raises no signal when the first entry is
    // already chosen. It also stops a two-way binding from going round in circles.
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    // Emitted after the position is stored, so a handler that reads currentText gets the new
    // entry.
    emit currentIndexChanged();
}
