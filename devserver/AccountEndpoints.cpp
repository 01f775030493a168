/*
 * Answers sign-in and registration requests with JSON objects. addTo enters both handlers in the
 * endpoint table; each compares the client flag first, then checks the request step by step and
 * returns a refusal at the first check that fails. Registration stores a golfer and then an
 * account under the same new id. Sign-in looks that account up by e-mail address, hashes the given
 * password with the account's id and opens a session if the hashes agree.
 */
#include "AccountEndpoints.h"

#include "DemoData.h"
#include "Passwords.h"
#include "Sessions.h"
#include "Store.h"

namespace {

// Success goes out as ReturnNumber from both handlers; the other codes are handed to refusal
// together with the text for the user.
enum ReturnCode {
    Success = 1,
    UnknownClient = 12120,
    AccountNotFound = 12123,
    WrongPassword = 12124,
    MissingOrInvalidField = 12130,
    EmailTaken = 12131,
};

QJsonObject unknownClient()
{
    return refusal(UnknownClient, QStringLiteral("This app is not recognised by the association"
                                                 " server. Please update the app."));
}

} // namespace

AccountEndpoints::AccountEndpoints(Store &store, Sessions &sessions, const QString &clientFlag)
    : m_store(store), m_sessions(sessions), m_clientFlag(clientFlag)
{
}

void AccountEndpoints::addTo(EndpointTable &table)
{
    // The lambdas hold a pointer to this object, so it must stay alive and in place for as long as
    // the table is used.
    table.insert(QStringLiteral("/authenticate/ajax/login.asp"),
                 [this](const Request &r) { return login(r); });
    table.insert(QStringLiteral("/authenticate/ajax/register.asp"),
                 [this](const Request &r) { return registerAccount(r); });
}

QJsonObject AccountEndpoints::login(const Request &request)
{
    // Compared before the store is asked, so a request with a different flag gets the same answer
    // whether or not the account exists.
    if (request.text(QStringLiteral("flag")) != m_clientFlag)
        return unknownClient();
    const std::optional<Account> account = m_store.account(
        request.text(QStringLiteral("emailAddress")));
    if (!account)
        return refusal(AccountNotFound, QStringLiteral("The member account was not found."));
    // The id goes into the hash, so this must be the id that registration hashed with; a hash
    // copied to another id would not match.
    if (passwordHash(account->individualId, request.text(QStringLiteral("password")))
        != account->passwordHash)
        return refusal(WrongPassword, QStringLiteral("The password you entered is not correct."));
    // The session is opened last, so a refused sign-in leaves none behind.
    return {{QStringLiteral("ReturnNumber"), Success},
            {QStringLiteral("IndividualID"), account->individualId},
            {QStringLiteral("AuthToken"), m_sessions.open(account->individualId)}};
}

QJsonObject AccountEndpoints::registerAccount(const Request &request)
{
    if (request.text(QStringLiteral("flag")) != m_clientFlag)
        return unknownClient();

    const struct
    {
        const char *key;
        const char *name;
    } required[] = {{"firstname", "A first name"}, {"lastname", "A last name"},
                    {"zip", "A postal code"},      {"emailAddress", "An e-mail address"},
                    {"password", "A password"}};
    // Stops at the first empty field in table order: with both zip and password missing, only the
    // postal code is reported. Trimming serves this test alone; the values are stored as sent.
    for (const auto &field : required) {
        if (request.text(QLatin1String(field.key)).trimmed().isEmpty())
            return refusal(MissingOrInvalidField,
                           QStringLiteral("%1 is required.").arg(QLatin1String(field.name)));
    }
    const QString gender = request.text(QStringLiteral("gender"));
    if (gender != QLatin1String("M") && gender != QLatin1String("F"))
        return refusal(MissingOrInvalidField, QStringLiteral("The gender must be M or F."));
    const QString country = request.text(QStringLiteral("country"));
    if (country != QLatin1String("US") && country != QLatin1String("CA"))
        return refusal(MissingOrInvalidField, QStringLiteral("The country must be US or CA."));
    const QString email = request.text(QStringLiteral("emailAddress"));
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    // indexOf gives -1 without an @, so at <= 0 covers both a missing and a leading one. "a@b"
    // passes, "@b" and "a@" do not.
    if (at <= 0 || at == email.size() - 1 || email.contains(QLatin1Char(' ')))
        return refusal(MissingOrInvalidField, QStringLiteral("The e-mail address is not valid."));
    if (m_store.account(email))
        return refusal(EmailTaken,
                       QStringLiteral("An account already exists for this e-mail address."));

    // A new member has no club, no scores and so no handicap yet.
    Golfer g;
    // Taken once and used for the golfer, the password hash, the account and the reply, which must
    // all agree.
    g.id = m_store.nextIndividualId();
    g.firstName = request.text(QStringLiteral("firstname"));
    g.lastName = request.text(QStringLiteral("lastname"));
    g.profileName = g.firstName + QLatin1Char(' ') + g.lastName;
    g.gender = gender;
    g.zip = request.text(QStringLiteral("zip"));
    g.country = country;
    const bool canada = country == QLatin1String("CA");
    g.culture = canada ? QStringLiteral("en-CA") : QStringLiteral("en-US");
    g.clubManagementGroupId = DemoData::AssociationGroupId;
    g.association = QString::fromUtf8(DemoData::AssociationName);
    g.handicapTypeName = canada ? QStringLiteral("Golf Canada Official Handicap Factor")
                                : QStringLiteral("USGA Handicap Index");
    // The golfer goes in first, so the account's id already belongs to a stored golfer.
    m_store.addGolfer(g);
    m_store.addAccount({g.id, email, passwordHash(g.id, request.text(QStringLiteral("password")))});
    return {{QStringLiteral("ReturnNumber"), Success},
            {QStringLiteral("ReturnDescription"), QStringLiteral("The account was created.")},
            {QStringLiteral("ReturnID"), g.id}};
}
