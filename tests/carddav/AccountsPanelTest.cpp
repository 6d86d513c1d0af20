#include "CheckSummary.h"
#include "TAccountsPanel.h"
#include "TAddAccountDialog.h"
#include "UrlPolicy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using CardDav::TAccount;

namespace {

// Accounts in memory; a login test is answered when the test says so, as the real one answers later.
class TFakeAccounts final : public CardDav::IAccountService
{
public:
    struct TAdd
    {
        QUrl Url;
        QString User;
        QString Password;
        std::function<void(const QString&)> Done;
    };

    std::vector<TAccount> Accounts() const override { return List; }
    void Add(const QUrl& url, const QString& user, const QString& password,
             std::function<void(const QString&)> done) override
    {
        Adds.push_back({url, user, password, std::move(done)});
    }
    void Remove(const TAccount& account, std::function<void(const QString&)> done) override
    {
        Removed.push_back(account);
        List.erase(std::remove(List.begin(), List.end(), account), List.end());
        done({});
    }

    std::vector<TAccount> List;
    std::vector<TAdd> Adds;
    std::vector<TAccount> Removed;
};

template <typename T> T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

} // namespace

TEST(AccountsPanel, AnAccountIsKeptOnlyAfterItsLoginWorkedAndAFailureIsSaidInTheDialog)
{
    TFakeAccounts accounts;
    TAccountsPanel panel(accounts);
    int changes = 0;
    panel.OnAccountsChanged = [&changes] { ++changes; };
    panel.show();
    Child<QPushButton>(&panel, "btnAddAccount")->click();
    auto* dialog = panel.findChild<TAddAccountDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* password = Child<QLineEdit>(dialog, "edPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    Child<QLineEdit>(dialog, "edServer")->setText(QStringLiteral(" dav.example.org "));
    Child<QLineEdit>(dialog, "edUser")->setText(QStringLiteral("alice"));
    password->setText(QStringLiteral("app-password"));
    Child<QPushButton>(dialog, "btnAdd")->click();
    ASSERT_EQ(accounts.Adds.size(), 1u);
    EXPECT_EQ(accounts.Adds[0].Url, QUrl(QStringLiteral("https://dav.example.org")));
    EXPECT_EQ(accounts.Adds[0].Password, QStringLiteral("app-password"));
    EXPECT_FALSE(password->isEnabled()); // no second try while the first is under way

    accounts.Adds[0].Done(QStringLiteral("login failed"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(password->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog, "lblStatus")->text().contains(QLatin1String("login failed")));
    EXPECT_EQ(Child<QListWidget>(&panel, "lstAccounts")->count(), 0);
    EXPECT_EQ(changes, 0);

    Child<QPushButton>(dialog, "btnAdd")->click();
    ASSERT_EQ(accounts.Adds.size(), 2u);
    accounts.List.push_back({"https://dav.example.org", "alice"});
    accounts.Adds[1].Done({});
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Child<QListWidget>(&panel, "lstAccounts")->count(), 1);
    EXPECT_EQ(changes, 1);

    // Empty fields never reach the service.
    Child<QPushButton>(&panel, "btnAddAccount")->click();
    const auto dialogs = panel.findChildren<TAddAccountDialog*>();
    Child<QPushButton>(dialogs.back(), "btnAdd")->click();
    EXPECT_EQ(accounts.Adds.size(), 2u);
    EXPECT_FALSE(Child<QLabel>(dialogs.back(), "lblStatus")->text().isEmpty());
}

TEST(AccountsPanel, RemoveDropsTheSelectedAccountAndIsOffWithoutASelection)
{
    TFakeAccounts accounts;
    accounts.List = {{"https://a.example.org/", "alice"}, {"https://b.example.org/", "bob"}};
    TAccountsPanel panel(accounts);
    auto* list = Child<QListWidget>(&panel, "lstAccounts");
    auto* remove = Child<QPushButton>(&panel, "btnRemoveAccount");
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(remove->isEnabled());
    list->setCurrentRow(1);
    ASSERT_TRUE(remove->isEnabled());
    remove->click();
    ASSERT_EQ(accounts.Removed.size(), 1u);
    EXPECT_EQ(accounts.Removed[0], (TAccount{"https://b.example.org/", "bob"}));
    EXPECT_EQ(list->count(), 1);
}

TEST(AccountsPanel, ATypedServerBecomesAnHttpsAddressUnlessItNamesItsScheme)
{
    using CardDav::NormalisedServerUrl;
    using CardDav::TSyncFailure;
    EXPECT_EQ(NormalisedServerUrl(QStringLiteral("dav.example.org")).Url, QUrl(QStringLiteral("https://dav.example.org")));
    EXPECT_EQ(NormalisedServerUrl(QStringLiteral("http://127.0.0.1:5232/")).Url,
              QUrl(QStringLiteral("http://127.0.0.1:5232/")));
    EXPECT_EQ(NormalisedServerUrl(QStringLiteral("  ")).Problem, TSyncFailure::NotAServerAddress);
    EXPECT_EQ(NormalisedServerUrl(QStringLiteral("http://dav.example.org/")).Problem, TSyncFailure::PlainHttp);
    for (const char* typed : {"https://alice:secret@dav.example.org/", "alice:secret@dav.example.org",
                              "https://:secret@dav.example.org/", "https://@dav.example.org/"}) {
        const auto address = NormalisedServerUrl(QString::fromLatin1(typed));
        EXPECT_EQ(address.Problem, TSyncFailure::UserInformation) << typed;
        EXPECT_TRUE(address.Url.isEmpty()) << typed;
    }
    // A mail address in the path is no user information.
    EXPECT_EQ(NormalisedServerUrl(QStringLiteral("https://dav.example.org/u/a@b.org/")).Problem, TSyncFailure::None);
}

TEST(AccountsPanel, AnAddressWithAPasswordInItIsRefusedBeforeTheLogin)
{
    TFakeAccounts accounts;
    TAccountsPanel panel(accounts);
    panel.show();
    Child<QPushButton>(&panel, "btnAddAccount")->click();
    auto* dialog = panel.findChild<TAddAccountDialog*>();
    ASSERT_NE(dialog, nullptr);
    Child<QLineEdit>(dialog, "edServer")->setText(QStringLiteral("https://alice:secret@dav.example.org/"));
    Child<QLineEdit>(dialog, "edUser")->setText(QStringLiteral("alice"));
    Child<QLineEdit>(dialog, "edPassword")->setText(QStringLiteral("secret"));
    Child<QPushButton>(dialog, "btnAdd")->click();
    EXPECT_TRUE(accounts.Adds.empty());
    EXPECT_TRUE(dialog->isVisible());
    const QString said = Child<QLabel>(dialog, "lblStatus")->text();
    EXPECT_TRUE(said.contains(QLatin1String("own fields"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("secret")));
}

TEST(AccountsPanel, TheLineBelowTheListSaysWhenOnlineBooksAreReadFromAnOldCopy)
{
    TCheckSummary summary(nullptr);
    std::vector<TStoreInfo> stores{{"vcard-folder", "/home/u/contacts", 3, "ok", ""},
                                   {"carddav", "https://dav.example.org/u/book/", 2, "ok", ""}};
    summary.Show(5, stores);
    EXPECT_FALSE(summary.accessibleName().contains(QLatin1String("not synced")));
    stores[1].Status = "stale, last synced 2026-05-01 10:00 (login failed)";
    summary.Show(5, stores);
    EXPECT_TRUE(summary.accessibleName().contains(QLatin1String("from 2 address books")))
        << summary.accessibleName().toStdString();
    EXPECT_TRUE(summary.accessibleName().contains(QLatin1String("not synced")));

    // A folder with a card file that cannot be read still counts, and says so.
    stores[0].Status = "partly read, 1 file cannot be read (no permission)";
    summary.Show(5, stores);
    EXPECT_TRUE(summary.accessibleName().contains(QLatin1String("from 2 address books (1 not synced, from the last "
                                                                "copy) (1 with files that cannot be read)")))
        << summary.accessibleName().toStdString();
}
