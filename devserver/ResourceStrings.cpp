/*
 * Serves a fixed list of English texts with their French counterparts as one JSON answer. addTo
 * puts the handler in the endpoint table, and each call walks the whole table and builds the
 * answer afresh. Nothing is stored between calls and the query is not read, so every request gets
 * the same rows in the same order.
 */
#include "ResourceStrings.h"

#include <QJsonArray>

namespace ResourceStrings {
namespace {

// One text in both languages. The pointers refer to string literals, which live as long as the
// program, so nothing here is owned or freed. Both members should be filled: a row written with
// one string would still compile, leave french null and send an empty French text.
struct Pair
{
    const char *english;
    const char *french;
};

// Rows are grouped by screen for the reader, but the groups are not sent; the client gets one flat
// list. Case matters in the English text: "Par" and "par", "Hole" and "hole", or "Score" and
// "score" are separate rows whose French differs in case too, so merging them would put a capital
// in the wrong place. The French side is not unique: "Hole By Hole" and "Hole by Hole" both give
// "Trou par trou", so a French text cannot be traced back to a single English one. Long texts are
// split into adjacent literals that the compiler joins, so the space at the break must stay.
constexpr Pair Pairs[] = {
    // Alerts shared by every screen
    {"Ah Snap!", "Oh zut!"},
    {"No data connection.", "Aucune connexion de données."},
    {"Back", "Retour"},
    // Home
    {"Welcome to the Corvel Golf.", "Bienvenue chez Corvel Golf."},
    {"Use your existing Corvel account by entering your username and password.",
     "Utilisez votre compte Corvel existant en entrant votre nom d'utilisateur et votre mot de "
     "passe."},
    {"Choose a Language", "Choisissez une langue"},
    {"Member Login", "Connexion membre"},
    {"New Member", "Nouveau membre"},
    {"Club Name", "Nom du club"},
    {"Revision Date", "Date de révision"},
    {"Trend", "Tendance"},
    {"History", "Historique"},
    {"Post a Score", "Inscrire un pointage"},
    {"Post a Home Score", "Inscrire un pointage local"},
    {"Course Search / Post Away Score", "Recherche de parcours / pointage à l'extérieur"},
    {"Course Search", "Recherche de parcours"},
    {"Member ID", "Numéro de membre"},
    {"Visit Our Web Site", "Visitez notre site Web"},
    {"Quit", "Quitter"},
    {"Handicap Lookup", "Recherche de handicap"},
    {"Course Handicap Calculator", "Calculateur de handicap de parcours"},
    {"Your Number Calculator", "Calculateur Your Number"},
    {"Settings", "Paramètres"},
    // Login and the member session
    {"Enter User Name", "Entrez le nom d'utilisateur"},
    {"Password", "Mot de passe"},
    {"Save", "Enregistrer"},
    {"Reset", "Réinitialiser"},
    {"Cancel", "Annuler"},
    {"No Fairlink Account? Register Here.", "Pas de compte Fairlink? Inscrivez-vous ici."},
    {"Please enter a valid User Name and Password.",
     "Veuillez entrer un nom d'utilisateur et un mot de passe valides."},
    {"If you don’t know your Username / Password, please contact your Club or the Corvel office "
     "at 555-010-4477",
     "Si vous ne connaissez pas votre nom d'utilisateur ou votre mot de passe, communiquez avec "
     "votre club ou le bureau de Corvel au 555-010-4477"},
    {"The member account was not found.", "Le compte de membre est introuvable."},
    {"The password you entered is not correct.", "Le mot de passe entré est incorrect."},
    {"There is no data connection.", "Il n'y a aucune connexion de données."},
    {"Credentials have not been saved.", "Les identifiants n'ont pas été enregistrés."},
    // Settings
    {"User Name", "Nom d'utilisateur"},
    {"Score Posting", "Inscription des pointages"},
    {"Hole By Hole", "Trou par trou"},
    {"Hole by Hole", "Trou par trou"},
    {"Quick Post", "Inscription rapide"},
    // Registration
    {"New Member Registration", "Inscription d'un nouveau membre"},
    {"First Name", "Prénom"},
    {"Last Name", "Nom"},
    {"Postal Code", "Code postal"},
    {"Email Address", "Adresse courriel"},
    {"Register", "S'inscrire"},
    {"A first and last name is required.", "Un prénom et un nom sont requis."},
    {"A valid postal code is required.", "Un code postal valide est requis."},
    {"An email is required.", "Une adresse courriel est requise."},
    {"A password is required.", "Un mot de passe est requis."},
    // Courses
    {"Search By Course Name", "Rechercher par nom de parcours"},
    {"Search By Keyword", "Rechercher par mot-clé"},
    {"Search By GPS", "Rechercher par GPS"},
    {"My Favorite Courses", "Mes parcours favoris"},
    {"Enter Course Name", "Entrez le nom du parcours"},
    {"Enter a Keyword", "Entrez un mot-clé"},
    {"There are no matching courses.", "Aucun parcours ne correspond."},
    {"There were no courses found.", "Aucun parcours n'a été trouvé."},
    {"You have not set up your login settings.",
     "Vous n'avez pas configuré vos paramètres de connexion."},
    {"GPS is not enabled.", "Le GPS n'est pas activé."},
    {"Address", "Adresse"},
    {"Phone", "Téléphone"},
    {"Select a Course Slope", "Choisissez l'indice de difficulté du parcours"},
    {"Enter Your Handicap", "Entrez votre handicap"},
    {"Course Handicap", "Handicap de parcours"},
    {"This course is not part of the association: scores cannot be posted here.",
     "Ce parcours ne fait pas partie de l'association : aucun pointage ne peut y être inscrit."},
    // Posting
    {"18 Holes", "18 trous"},
    {"Front 9", "9 premiers"},
    {"Back 9", "9 derniers"},
    {"Select Holes Played", "Choisissez les trous joués"},
    {"Select a Tee", "Choisissez un départ"},
    {"Slope", "Slope"},
    {"Rating", "Évaluation"},
    {"There are no tees available.", "Aucun départ n'est offert."},
    {"Enter ESC Score", "Entrez le pointage ESC"},
    {"Played with Member", "Joué avec un membre"},
    {"Post Score", "Inscrire le pointage"},
    {"Tournament Score", "Pointage de tournoi"},
    {"Hole", "Trou"},
    {"Dist", "Dist."},
    {"par", "normale"},
    {"Par", "Normale"},
    {"Total", "Total"},
    {"Up", "Plus"},
    {"Down", "Moins"},
    {"Month", "Mois"},
    {"Day", "Jour"},
    {"Year", "Année"},
    {"Jan", "janv."},
    {"Feb", "févr."},
    {"Mar", "mars"},
    {"Apr", "avr."},
    {"May", "mai"},
    {"Jun", "juin"},
    {"Jul", "juil."},
    {"Aug", "août"},
    {"Sep", "sept."},
    {"Oct", "oct."},
    {"Nov", "nov."},
    {"Dec", "déc."},
    {"My Recent Scores", "Mes pointages récents"},
    {"Your score was posted.", "Votre pointage a été inscrit."},
    {"Your score was not posted.", "Votre pointage n'a pas été inscrit."},
    {"Your score may have been posted. Check your scoring history before you post it again.",
     "Votre pointage a peut-être été inscrit. Vérifiez votre historique avant de l'inscrire de "
     "nouveau."},
    {"Your score was posted, but it cannot be shown right now. You will find it in your scoring "
     "history.",
     "Votre pointage a été inscrit, mais il ne peut pas être affiché pour le moment. Vous le "
     "trouverez dans votre historique."},
    {"Please sign in again before you post a score.",
     "Veuillez vous connecter de nouveau avant d'inscrire un pointage."},
    {"The scorecard of this tee cannot be used for posting hole by hole.",
     "La carte de pointage de ce départ ne permet pas l'inscription trou par trou."},
    // Golfers and histories
    {"Search by Name or Handicap Number", "Recherche par nom ou numéro de handicap"},
    {"Search", "Rechercher"},
    {"There are no matching results.", "Aucun résultat ne correspond."},
    {"Region", "Région"},
    {"All of the United States", "Tous les États-Unis"},
    {"All of Canada", "Tout le Canada"},
    {"British Columbia", "Colombie-Britannique"},
    {"New Brunswick", "Nouveau-Brunswick"},
    {"Newfoundland and Labrador", "Terre-Neuve-et-Labrador"},
    {"Northwest Territories", "Territoires du Nord-Ouest"},
    {"Nova Scotia", "Nouvelle-Écosse"},
    {"Prince Edward Island", "Île-du-Prince-Édouard"},
    {"Quebec", "Québec"},
    {"View Scoring History", "Voir l'historique des pointages"},
    {"Calculate Course HCP", "Calculer le handicap de parcours"},
    {"Recent Scores", "Pointages récents"},
    {"Revision History", "Historique des révisions"},
    {"Revision", "Révision"},
    {"Score", "Pointage"},
    {"Diff", "Diff."},
    {"Holes", "Trous"},
    {"score", "pointage"},
    {"differential", "différentiel"},
    {"holes played", "trous joués"},
    {"edited", "modifié"},
    {"used in the handicap calculation", "utilisé dans le calcul du handicap"},
    {"does not count for the handicap", "ne compte pas pour le handicap"},
    // Score details and the scorecard
    {"Your score has been posted.", "Votre pointage a été inscrit."},
    {"Score summary", "Résumé du pointage"},
    {"Course", "Parcours"},
    {"Tee", "Départ"},
    {"Date Played", "Date de la partie"},
    {"Holes Played", "Trous joués"},
    {"Gross Score", "Pointage brut"},
    {"ESC Score", "Pointage ESC"},
    {"Course Rating", "Évaluation du parcours"},
    {"Slope Rating", "Indice de difficulté"},
    {"Differential", "Différentiel"},
    {"Play Type", "Type de partie"},
    {"This score has no hole-by-hole scorecard.", "Ce pointage n'a pas de carte trou par trou."},
    {"Scorecard", "Carte de pointage"},
    {"Putts", "Coups roulés"},
    {"GIR", "VER"},
    {"Fairway", "Allée"},
    {"hole", "trou"},
    {"putts", "coups roulés"},
    {"green hit", "vert atteint"},
    {"green missed", "vert manqué"},
    {"fairway hit", "allée atteinte"},
    {"fairway missed", "allée manquée"},
    {"fairway missed right", "allée manquée à droite"},
    {"fairway missed left", "allée manquée à gauche"},
    {"tee shot short", "coup de départ court"},
    {"tee shot long", "coup de départ long"},
    {"front nine", "aller"},
    {"back nine", "retour"},
    {"round", "partie"},
    {"greens hit", "verts atteints"},
    {"fairways hit", "allées atteintes"},
};

// The parameter is unnamed because the answer does not depend on it, but it has to be there for
// the function to fit the Handler type. No language is chosen here: both texts go out in every
// row, and picking one is up to the client.
QJsonObject resourceStrings(const Request &)
{
    QJsonArray results;
    // Goes through the table in its written order, and the JSON array keeps that order. The texts
    // hold accented letters and a curly apostrophe, so they must be read as UTF-8. Read as
    // Latin-1, the two bytes of the "è" in "Paramètres" would turn into two wrong characters. For
    // the same reason this source has to stay saved and compiled as UTF-8.
    for (const Pair &pair : Pairs)
        results.append(QJsonObject{{QStringLiteral("English"), QString::fromUtf8(pair.english)},
                                   {QStringLiteral("French"), QString::fromUtf8(pair.french)}});
    // A handler must return an object, so the array is wrapped under a key. The golfer search also
    // answers under "Results", but with quite different rows, so a client has to tell the two
    // apart by the path it asked for.
    return {{QStringLiteral("Results"), results}};
}

} // namespace

// Stands outside the unnamed namespace because it is the way in from other code; the table and the
// handler can be reached only through what it registers. Call it while the endpoint table is being
// filled. The table is a map, so inserting the same path again replaces the earlier handler
// instead of adding a second one.
void addTo(EndpointTable &table)
{
    // A plain function is stored here, with no captured object, so unlike the golfer handlers this
    // entry depends on no other object's lifetime and stays valid for as long as the table does.
    table.insert(QStringLiteral("/golfers/includes/fetch_resourcestrings.asp"), resourceStrings);
}

} // namespace ResourceStrings
