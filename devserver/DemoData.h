#pragma once

class Store;

// The demo association: a few hundred courses in the US and Canada, a few
// hundred golfers with score histories and handicap revisions, and the demo
// members who can sign in. The same data comes out on every machine.
namespace DemoData {

inline constexpr char Password[] = "fairway-demo";
inline constexpr char MemberEmail[] = "demo@fairlink.example";       // USGA Handicap Index
inline constexpr char CanadaEmail[] = "canada@fairlink.example";     // Golf Canada factor
inline constexpr char YourNumberEmail[] = "yournumber@fairlink.example"; // "Your Number"

inline constexpr int AssociationGroupId = 142;
inline constexpr char AssociationName[] = "Corvel Golf Association";
inline constexpr int CanadaGroupId = 311;
inline constexpr char CanadaAssociationName[] = "Northern Lights Golf Association";

// The least number of courses and of golfers of a large association.
inline constexpr int LargestAssociation = 100000;

// Fills an empty store inside one transaction. A size above the demo
// association's grows it to at least that many courses and golfers; the demo
// association's own records stay the same.
void seed(Store &store, int size = 0);

} // namespace DemoData
