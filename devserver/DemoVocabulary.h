/*
 * Holds the word tables that clubs, addresses and people can be put together from, as compile-time
 * arrays with no code of their own. Each place carries a french flag, and clubs, streets, course
 * labels and people have French tables beside the English ones. The demo data has to come out the
 * same everywhere, so order and length matter: a pick by index gives another word once an entry is
 * added, removed or moved. Accented entries need reading as UTF-8, not Latin-1.
 */
#pragma once

// Words and places the demo association is made of. Cities and their
// coordinates are real; every club, street, person and telephone number
// built from them is invented (telephone numbers use the 555-01xx range).

namespace DemoVocabulary {

// Rows are filled by position, so the field order is part of the table: state and country are both
// plain strings, and swapping them would still compile.
struct Place
{
    // Byte length and letter count can differ: in UTF-8 "Montréal" takes 9 bytes for 8 letters, so
    // cutting or padding by bytes can split a letter.
    const char *city;
    // Not enough to tell the country: "CA" is California here, in San Diego's row, but Canada in
    // the country field.
    const char *state; // state or province code
    const char *country;
    double latitude;
    // Degrees, negative to the west, so every row has a minus sign. Without it Chicago would lie
    // at 87.6 east, in Asia.
    double longitude;
    // What is left to add depends on the country: "606" needs two more digits for a five-digit
    // ZIP, while "M4" needs a letter and then digit, letter, digit.
    const char *postalPrefix; // the first three ZIP digits, or a postal code's first two signs
    // Not a key: Indianapolis and Carmel share 317, and three Quebec places share 819.
    const char *areaCode;
    // Only the ratio to the sum counts. The weights add up to 152, so Chicago with 7 gets about
    // 4.6 percent of the facilities and Halifax with 1 about 0.7 percent.
    int weight; // how many facilities the place gets, relatively
    // Set for exactly the QC rows at present, but kept per place, so a French-speaking town
    // elsewhere can be marked without touching its province.
    bool french;
};

// A new row shifts the share of all the others: one more place of weight 2 makes the sum 154 and
// takes Chicago from 7/152 to 7/154.
inline constexpr Place Places[] = {
    {"Chicago", "IL", "US", 41.8781, -87.6298, "606", "312", 7, false},
    {"Naperville", "IL", "US", 41.7508, -88.1535, "605", "630", 4, false},
    {"Rockford", "IL", "US", 42.2711, -89.0940, "611", "815", 2, false},
    {"Peoria", "IL", "US", 40.6936, -89.5890, "616", "309", 2, false},
    {"Springfield", "IL", "US", 39.7817, -89.6501, "627", "217", 2, false},
    {"Indianapolis", "IN", "US", 39.7684, -86.1581, "462", "317", 7, false},
    {"Carmel", "IN", "US", 39.9784, -86.1180, "460", "317", 4, false},
    {"Fort Wayne", "IN", "US", 41.0793, -85.1394, "468", "260", 3, false},
    {"Bloomington", "IN", "US", 39.1653, -86.5264, "474", "812", 2, false},
    {"South Bend", "IN", "US", 41.6764, -86.2520, "466", "574", 2, false},
    {"Evansville", "IN", "US", 37.9716, -87.5711, "477", "812", 2, false},
    {"Milwaukee", "WI", "US", 43.0389, -87.9065, "532", "414", 3, false},
    {"Madison", "WI", "US", 43.0731, -89.4012, "537", "608", 3, false},
    {"Green Bay", "WI", "US", 44.5133, -88.0133, "543", "920", 2, false},
    {"Detroit", "MI", "US", 42.3314, -83.0458, "482", "313", 3, false},
    {"Grand Rapids", "MI", "US", 42.9634, -85.6681, "495", "616", 3, false},
    {"Ann Arbor", "MI", "US", 42.2808, -83.7430, "481", "734", 2, false},
    {"Traverse City", "MI", "US", 44.7631, -85.6206, "496", "231", 2, false},
    {"Columbus", "OH", "US", 39.9612, -82.9988, "432", "614", 4, false},
    {"Cincinnati", "OH", "US", 39.1031, -84.5120, "452", "513", 3, false},
    {"Cleveland", "OH", "US", 41.4993, -81.6944, "441", "216", 3, false},
    {"Dayton", "OH", "US", 39.7589, -84.1916, "454", "937", 2, false},
    {"Louisville", "KY", "US", 38.2527, -85.7585, "402", "502", 3, false},
    {"Lexington", "KY", "US", 38.0406, -84.5037, "405", "859", 2, false},
    {"St. Louis", "MO", "US", 38.6270, -90.1994, "631", "314", 3, false},
    {"Kansas City", "MO", "US", 39.0997, -94.5786, "641", "816", 2, false},
    {"Minneapolis", "MN", "US", 44.9778, -93.2650, "554", "612", 3, false},
    {"Des Moines", "IA", "US", 41.5868, -93.6250, "503", "515", 2, false},
    {"Omaha", "NE", "US", 41.2565, -95.9345, "681", "402", 2, false},
    {"Nashville", "TN", "US", 36.1627, -86.7816, "372", "615", 2, false},
    {"Pittsburgh", "PA", "US", 40.4406, -79.9959, "152", "412", 2, false},
    {"Buffalo", "NY", "US", 42.8864, -78.8784, "142", "716", 2, false},
    {"Rochester", "NY", "US", 43.1566, -77.6088, "146", "585", 2, false},
    {"Denver", "CO", "US", 39.7392, -104.9903, "802", "303", 2, false},
    {"Scottsdale", "AZ", "US", 33.4942, -111.9261, "852", "480", 3, false},
    {"Austin", "TX", "US", 30.2672, -97.7431, "787", "512", 2, false},
    {"Myrtle Beach", "SC", "US", 33.6891, -78.8867, "295", "843", 3, false},
    {"Pinehurst", "NC", "US", 35.1954, -79.4695, "283", "910", 2, false},
    {"Orlando", "FL", "US", 28.5383, -81.3792, "328", "407", 3, false},
    {"San Diego", "CA", "US", 32.7157, -117.1611, "921", "619", 2, false},
    {"Toronto", "ON", "CA", 43.6532, -79.3832, "M4", "416", 4, false},
    {"Mississauga", "ON", "CA", 43.5890, -79.6441, "L5", "905", 2, false},
    {"Ottawa", "ON", "CA", 45.4215, -75.6972, "K1", "613", 3, false},
    {"London", "ON", "CA", 42.9849, -81.2453, "N6", "519", 2, false},
    {"Hamilton", "ON", "CA", 43.2557, -79.8711, "L8", "905", 2, false},
    {"Kingston", "ON", "CA", 44.2312, -76.4860, "K7", "613", 1, false},
    {"Windsor", "ON", "CA", 42.3149, -83.0364, "N9", "519", 1, false},
    {"Montréal", "QC", "CA", 45.5017, -73.5673, "H2", "514", 4, true},
    {"Laval", "QC", "CA", 45.6066, -73.7124, "H7", "450", 2, true},
    {"Québec", "QC", "CA", 46.8139, -71.2080, "G1", "418", 3, true},
    {"Sherbrooke", "QC", "CA", 45.4042, -71.8929, "J1", "819", 2, true},
    {"Gatineau", "QC", "CA", 45.4765, -75.7013, "J8", "819", 2, true},
    {"Trois-Rivières", "QC", "CA", 46.3432, -72.5430, "G9", "819", 2, true},
    {"Saint-Sauveur", "QC", "CA", 45.8860, -74.1700, "J0", "450", 2, true},
    {"Vancouver", "BC", "CA", 49.2827, -123.1207, "V6", "604", 2, false},
    {"Kelowna", "BC", "CA", 49.8880, -119.4960, "V1", "250", 2, false},
    {"Calgary", "AB", "CA", 51.0447, -114.0719, "T2", "403", 2, false},
    {"Edmonton", "AB", "CA", 53.5461, -113.4938, "T5", "780", 2, false},
    {"Winnipeg", "MB", "CA", 49.8951, -97.1384, "R3", "204", 1, false},
    {"Saskatoon", "SK", "CA", 52.1332, -106.6700, "S7", "306", 1, false},
    {"Halifax", "NS", "CA", 44.6488, -63.5752, "B3", "902", 1, false},
};

// 35 first parts and 23 second parts make 805 pairs. Two entries are already two words, so a
// finished name can't be split back into its parts at the first space.
inline constexpr const char *NameFirstParts[] = {
    "Willow", "Pine", "Oak", "Cedar", "Maple", "Eagle", "Heron", "Fox", "Deer", "Hawk",
    "Stone", "Silver", "Prairie", "River", "Lake", "Meadow", "Timber", "Copper", "Sycamore",
    "Aspen", "Birch", "Elk", "Bear", "Falcon", "Quail", "Hickory", "Crystal", "Shadow",
    "Sandy", "Walnut", "Blue Heron", "Red Tail", "Autumn", "Juniper", "Otter",
};

inline constexpr const char *NameSecondParts[] = {
    "Creek", "Ridge", "Hollow", "Run", "Valley", "Point", "Hills", "Glen", "Bend", "Crossing",
    "Lakes", "Woods", "Trace", "Landing", "Pointe", "Meadows", "Springs", "Bluff", "Brook",
    "Dunes", "Pines", "Marsh", "Knoll",
};

// "Golf Club" and "Golf Course" are listed twice on purpose of frequency: an even pick by index
// gives each 2 chances in 8, the others 1 in 8. Removing the repeats changes the mix. The "&" in
// one entry must be percent-encoded in a URL query, or it ends the value there.
inline constexpr const char *Kinds[] = {
    "Golf Club", "Country Club", "Golf Course", "Golf & Country Club", "Golf Links",
    "Golf Club", "Golf Course", "Golf Resort",
};

// Separate from LastNames although Miller, Baker and Walker are in both; a change to one table
// doesn't reach the other.
inline constexpr const char *Founders[] = {
    "Miller", "Hunter", "Carter", "Baker", "Turner", "Fisher", "Porter", "Walker", "Cooper",
};

// Whole names, not parts to combine, so there are just 22. French places hold 17 of the 152
// weight, so from about 200 facilities on, their share exceeds 22 and a name has to come up again
// or be told apart by something else.
inline constexpr const char *FrenchClubNames[] = {
    "Les Érables", "Le Boisé", "La Vallée", "Mont-Élan", "Saint-Éloi", "Les Cèdres",
    "Le Héron bleu", "La Prairie", "Val-des-Lacs", "L'Île-Verte", "Le Château", "Beaurivage",
    "Les Quatre-Domaines", "Bellechasse", "La Pinède", "Le Montcalm", "Lac-Brûlé", "Les Saules",
    "Le Grand Portage", "Pointe-à-l'Orme", "Les Trembles", "Le Rivermead",
};

// Some entries contain numbers of their own, such as "County Road 400 N", so digits in an address
// line are not necessarily the house number.
inline constexpr const char *StreetsUS[] = {
    "Country Club Rd", "Golf Course Dr", "Fairway Ln", "Links Blvd", "Old Mill Rd",
    "Lakeshore Dr", "Meadow Ln", "Clubhouse Dr", "Prairie View Rd", "River Rd",
    "State Route 9", "Greenway Pkwy", "Hickory Hill Rd", "County Road 400 N", "Tee Time Ct",
};

inline constexpr const char *StreetsCanada[] = {
    "Golf Club Rd", "Concession Rd 4", "Sideroad 15", "Lakeshore Rd", "Fairway Dr",
    "Highway 7", "Range Rd 283", "Clubhouse Cres", "Links Way",
};

// The lower-case first words follow French usage, where the street type comes after the house
// number; capitalising them would look wrong in an address.
inline constexpr const char *StreetsFrench[] = {
    "chemin du Golf", "rue Principale", "boulevard des Érables", "montée Saint-Michel",
    "rang Sainte-Anne", "chemin de la Rivière", "route 117", "rue du Lac",
    "chemin des Patriotes",
};

// Both labels of a facility belong to one row: the third gives Championship and Executive, while
// mixing rows could give North and West.
inline constexpr const char *CourseLabelPairs[][2] = {
    {"North", "South"}, {"East", "West"}, {"Championship", "Executive"}, {"Old", "New"},
    {"Lakes", "Woods"},
};

// As with the pairs, a row is used as a unit; no label repeats within a row, so three courses of
// one facility stay distinct.
inline constexpr const char *CourseLabelTriples[][3] = {
    {"North", "South", "East"}, {"Red", "White", "Blue"}, {"Lakes", "Woods", "Meadows"},
};

// French has no table of pairs, but the first two labels of a row also differ, as in Nord and Sud.
inline constexpr const char *FrenchCourseLabels[][3] = {
    {"Nord", "Sud", "Est"}, {"Le Champêtre", "La Forêt", "Le Vallon"},
    {"Rouge", "Blanc", "Bleu"},
};

// Thomas and Scott are also in LastNames, so a first name equal to the last name is a possible
// result.
inline constexpr const char *FirstNamesMale[] = {
    "James", "Michael", "Robert", "David", "William", "Richard", "Thomas", "Daniel",
    "Matthew", "Andrew", "Kevin", "Brian", "Scott", "Eric", "Gregory", "Patrick", "Jason",
    "Ryan", "Tyler", "Nathan", "Doug", "Ken", "Wayne", "Raj", "Luis",
};

inline constexpr const char *FirstNamesFemale[] = {
    "Mary", "Jennifer", "Linda", "Susan", "Karen", "Nancy", "Lisa", "Michelle", "Laura",
    "Amy", "Rebecca", "Megan", "Heather", "Rachel", "Diane", "Priya", "Ana", "Joanne",
};

// With 25 male and 18 female first names these 42 make 1806 full names, fewer than the golfers of
// a large association, so a name can't identify a person. Entries such as McAllister and O'Brien
// have inner capitals, which lower-casing and capitalising again would lose.
inline constexpr const char *LastNames[] = {
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis", "Wilson", "Anderson",
    "Taylor", "Thomas", "Moore", "Martin", "Jackson", "Thompson", "White", "Harris", "Clark",
    "Lewis", "Robinson", "Walker", "Young", "Allen", "King", "Wright", "Scott", "Hill",
    "Green", "Adams", "Nelson", "Baker", "Campbell", "Mitchell", "O'Brien", "O'Connor",
    "D'Angelo", "McAllister", "Schmidt", "Kowalski", "Nguyen", "Patel", "Fernández",
};

// Comparing bytes puts "Étienne" after every name that starts with a plain letter, so an
// alphabetical list needs a locale-aware or accent-folding comparison.
inline constexpr const char *FrenchFirstNamesMale[] = {
    "Jean", "Pierre", "Luc", "François", "André", "Étienne", "Mathieu", "Sébastien",
    "Guillaume", "Benoît", "Marc-André", "Jérôme",
};

inline constexpr const char *FrenchFirstNamesFemale[] = {
    "Marie", "Julie", "Isabelle", "Geneviève", "Nathalie", "Chantal", "Sophie", "Mélanie",
    "Véronique", "Hélène", "Josée",
};

// Accents affect order and search here too: by bytes "Gagné" sorts after "Gagnon", with accents
// folded before it. Together with the 12 male and 11 female French first names, the 34 entries
// make 782 full names.
inline constexpr const char *FrenchLastNames[] = {
    "Tremblay", "Gagnon", "Roy", "Côté", "Bouchard", "Gauthier", "Morin", "Lavoie",
    "Fortin", "Gagné", "Ouellet", "Pelletier", "Bélanger", "Lévesque", "Bergeron", "Leblanc",
    "Paquette", "Girard", "Simard", "Boucher", "Caron", "Beaulieu", "Cloutier", "Dubé",
    "Poirier", "Fournier", "Lapointe", "Leclerc", "Lefebvre", "Poulin", "Thibault", "St-Pierre",
    "D'Amours", "L'Heureux",
};

} // namespace DemoVocabulary
