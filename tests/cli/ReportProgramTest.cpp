// Runs the real nelvora-report with the real address-book module over the shared vCard corpus and over small
// generated folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Program = NELVORA_REPORT_PROGRAM;
const std::string Corpus = NELVORA_CORPUS_DIR;

struct TRun
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

class TReportProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "nelvora-report-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // A home of the test's own: the user's address books and options stay out of every run.
        m_home = Folder("home");
        m_environment = {{"HOME", m_home.string()},
                         {"XDG_CONFIG_HOME", (m_home / ".config").string()},
                         {"XDG_DATA_HOME", (m_home / ".local/share").string()},
                         {"XDG_CACHE_HOME", (m_home / ".cache").string()},
                         {"VDIRSYNCER_CONFIG", std::nullopt},
                         {"KHARD_CONFIG", std::nullopt}};
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the program with `arguments` in `workingDirectory` (the test folder by default).
    TRun Run(const std::vector<std::string>& arguments, const fs::path& workingDirectory = {},
             const std::string& program = Program, const fs::path& standardOutput = {},
             const fs::path& standardInput = {})
    {
        const fs::path out = standardOutput.empty() ? m_folder / "stdout" : standardOutput;
        const fs::path err = m_folder / "stderr";
        const pid_t pid = ::fork();
        if (pid == 0) {
            const fs::path cwd = workingDirectory.empty() ? m_folder : workingDirectory;
            const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (::chdir(cwd.c_str()) != 0 || outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0)
                ::_exit(127);
            if (!standardInput.empty()) {
                const int inFd = ::open(standardInput.c_str(), O_RDONLY);
                if (inFd < 0 || ::dup2(inFd, 0) < 0)
                    ::_exit(127);
            }
            for (const auto& [name, value] : m_environment)
                if ((value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str())) != 0)
                    ::_exit(127);
            // The user's language as a desktop sets it; C.UTF-8 is the one locale every system has.
            if (!m_language.empty() &&
                (::setenv("LANGUAGE", m_language.c_str(), 1) != 0 || ::setenv("LANG", "C.UTF-8", 1) != 0 ||
                 ::unsetenv("LC_ALL") != 0 || ::unsetenv("LC_MESSAGES") != 0))
                ::_exit(127);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        TRun run;
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            run.ExitCode = WEXITSTATUS(status);
        run.Out = standardOutput.empty() ? ReadFile(out) : std::string();
        run.Err = ReadFile(err);
        return run;
    }

    fs::path Folder(const std::string& name)
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path);
        return path;
    }

    fs::path m_folder;
    fs::path m_home;
    std::map<std::string, std::optional<std::string>> m_environment; // unset where empty
    std::string m_language;                                          // empty: as the test runs
};

std::string Card(const std::string& name, const std::string& birthday)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nBDAY:" + birthday + "\r\nEND:VCARD\r\n";
}

std::vector<std::vector<std::string>> Lines(const std::string& tsv)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, '\t');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

// (kind, name, date) -> how often, kind being "bday." or "anniv.".
using TEventCounts = std::map<std::tuple<std::string, std::string, std::string>, int>;

// What an independent reader found in the corpus: every date, those with a placeholder year (1900 or earlier) as
// year-less ones.
TEventCounts ExpectedCorpusEvents()
{
    TEventCounts counts;
    const auto rows = Lines(ReadFile(fs::path(Corpus) / "expected.tsv"));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        for (const auto& [kind, column] : {std::pair{"bday.", 3u}, std::pair{"anniv.", 4u}}) {
            if (row.size() <= column || row[column].empty())
                continue;
            const std::string& date = row[column];
            if (date.starts_with("--") || std::stoi(date.substr(0, 4)) > 1900)
                ++counts[{kind, row[2], date}];
            else
                ++counts[{kind, row[2], "--" + date.substr(5)}];
        }
    }
    return counts;
}

std::map<fs::path, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder)
{
    std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = {ReadFile(entry.path()), entry.last_write_time()};
    return files;
}

} // namespace

TEST_F(TReportProgram, TsvOverTheCorpusListsEveryDatedEventOnceInAYearLongWindow)
{
    const fs::path vcards = fs::path(Corpus) / "vcards";
    const auto before = Snapshot(vcards);
    const TRun run = Run({"--contacts", vcards.string(), "--today", "2026-06-15", "--days", "366", "--format", "tsv"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    TEventCounts found;
    for (const auto& fields : Lines(run.Out)) {
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_TRUE(fields[0] == "today" || fields[0] == "tomorrow" || fields[0] == "within");
        const std::string kind = fields[2].substr(0, fields[2].find(' '));
        EXPECT_EQ(fields[2].back(), ' ');
        ++found[{kind, fields[1], fields[3]}];
    }
    EXPECT_EQ(found, ExpectedCorpusEvents());

    EXPECT_EQ(Snapshot(vcards), before) << "the contact files were changed";
}

TEST_F(TReportProgram, SameInputGivesByteIdenticalOutputInBothFormats)
{
    const std::string vcards = (fs::path(Corpus) / "vcards").string();
    for (const char* format : {"text", "tsv"}) {
        const std::vector<std::string> arguments = {"--contacts", vcards, "--today",  "2026-02-02",
                                                    "--days",     "30",   "--format", format};
        const TRun first = Run(arguments);
        const TRun second = Run(arguments);
        EXPECT_EQ(first.ExitCode, 0) << first.Err;
        EXPECT_FALSE(first.Out.empty());
        EXPECT_EQ(first.Out, second.Out) << format;
    }
}

TEST_F(TReportProgram, TextShowsTheThreeHeadingsWithTheirRows)
{
    const fs::path contacts = Folder("contacts");
    WriteFile(contacts / "a.vcf", Card("Anna", "1980-12-31") + Card("Ben", "1970-12-30"));
    WriteFile(contacts / "b.vcf", Card("Dora", "19900104"));
    const TRun run = Run({"--contacts", contacts.string(), "--today", "2026-12-30", "--days", "5"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "-=- Events for today -=-\n"
                       "  Ben   bday. 56                   1970-12-30\n"
                       "-=- Events for tomorrow -=-\n"
                       "  Anna  bday. 46                   1980-12-31\n"
                       "-=- Events within 5 days -=-\n"
                       "  Dora  bday. 37 occurs in 5 days  1990-01-04\n");
}

TEST_F(TReportProgram, OnNewYearsEveTomorrowsBirthdayShowsTheComingAge)
{
    const fs::path contacts = Folder("contacts");
    WriteFile(contacts / "a.vcf", Card("Anna", "1985-01-01"));
    const TRun run = Run({"--contacts", contacts.string(), "--today", "2026-12-31", "--days", "5"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("-=- Events for tomorrow -=-\n  Anna  bday. 42 "), std::string::npos) << run.Out;
}

TEST_F(TReportProgram, NothingDueExitsWithOneAndAnEmptyTsv)
{
    const fs::path contacts = Folder("contacts");
    WriteFile(contacts / "a.vcf", Card("Anna", "1980-01-01"));
    const TRun run = Run({"--contacts", contacts.string(), "--today", "2026-06-15", "--format", "tsv"});
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    EXPECT_EQ(run.Out, "");
}

// What a user sees of one folder of cards, on 15 June 2026 with a window of 15 days.
TEST_F(TReportProgram, CardsShowAsTheirOwnersMeanThem)
{
    const std::string optedOut = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bo\r\nBDAY:1980-06-15\r\n"
                                 "X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR:TRUE\r\nEND:VCARD\r\n";
    const std::string placeholder = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy\r\nBDAY:1900-06-16\r\n"
                                    "ANNIVERSARY:18900620\r\nEND:VCARD\r\n";
    struct TCase
    {
        const char* What;
        const char* File;
        std::string Cards;
        std::string Tsv;
    };
    const TCase cases[] = {
        {"Nextcloud's opt-out leaves the person out", "a.vcf", Card("Ann", "1980-06-15") + optedOut,
         "today\tAnn\tbday. 46 \t1980-06-15\n"},
        {"the window lists the soonest first, then by name", "a.vcf",
         Card("Ann", "1980-06-25") + Card("Cy", "1980-06-18") + Card("Bo", "1980-06-18"),
         "within\tBo\tbday. 46 occurs in 3 days \t1980-06-18\n"
         "within\tCy\tbday. 46 occurs in 3 days \t1980-06-18\n"
         "within\tAnn\tbday. 46 occurs in 10 days \t1980-06-25\n"},
        {"a placeholder year shows no age", "a.vcf", placeholder,
         "tomorrow\tCy\tbday. \t--06-16\nwithin\tCy\tanniv. occurs in 5 days \t--06-20\n"},
        {"a .vcard file in any case is read", "b.VCard", Card("Ann", "1980-06-15"),
         "today\tAnn\tbday. 46 \t1980-06-15\n"},
    };
    int number = 0;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        const fs::path folder = Folder("case" + std::to_string(++number));
        WriteFile(folder / test.File, test.Cards);
        const TRun run =
            Run({"--contacts", folder.string(), "--today", "2026-06-15", "--days", "15", "--format", "tsv"});
        EXPECT_EQ(run.Out, test.Tsv);
    }
}

TEST_F(TReportProgram, ATextReportEndsBySayingThatNoAddressBookWasFound)
{
    const TRun run = Run({"--contacts", (m_folder / "nowhere").string(), "--today", "2026-06-15"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.ends_with("No address book found\n")) << run.Err;
    WriteFile(Folder("empty") / "a.vcf", Card("Ann", "1980-01-01"));
    EXPECT_EQ(Run({"--contacts", (m_folder / "empty").string(), "--today", "2026-06-15"}).Err, "");
}

TEST_F(TReportProgram, SeveralSourcesAreReadAndANameCannotBreakTheTsvLines)
{
    const fs::path first = Folder("first");
    const fs::path second = Folder("second");
    WriteFile(first / "a.vcf", Card("Tab\there\\nand line", "1990-06-16"));
    WriteFile(second / "b.vcf", Card("Ben", "--0615"));
    const TRun run = Run({"--contacts", first.string(), "--contacts", (second / "b.vcf").string(), "--today",
                          "2026-06-15", "--format", "tsv"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "today\tBen\tbday. \t--06-15\n"
                       "tomorrow\tTab here and line\tbday. 36 \t1990-06-16\n");
}

// The timer starts the program in the home folder, the launcher starts the window in the configuration folder: the
// window's choices must reach the calendar either way.
TEST_F(TReportProgram, TheOptionsAndTheLeftOutBooksComeFromTheConfigurationFolderWhateverTheWorkingFolder)
{
    m_environment["XDG_DATA_HOME"] = (m_home / "data").string();
    WriteFile(Folder("home/data/contacts") / "a.vcf", Card("Anna", "1980-07-10"));
    const fs::path work = Folder("home/.local/share/contacts");
    WriteFile(work / "b.vcf", Card("Work Bob", "1980-06-16"));
    const std::string options30("\0\0\0\0\x34\x12\0\0\x02\0\0\0\x1E\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 32);
    const fs::path config = Folder("cfg");
    m_environment["XDG_CONFIG_HOME"] = config.string();
    WriteFile(Folder("cfg/nelvora") / "Nelvora.cfg", options30);
    WriteFile(config / "nelvora" / "excluded-stores", work.string() + "\n");
    // What the working folder holds is no longer asked.
    const fs::path elsewhere = Folder("elsewhere");
    WriteFile(elsewhere / "excluded-stores", (m_home / "data/contacts").string() + "\n");

    const std::vector<std::string> report = {"--today", "2026-06-15"};
    TRun run = Run(report, elsewhere);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "-=- Events for today -=-\n"
                       "-=- Events for tomorrow -=-\n"
                       "-=- Events within 30 days -=-\n"
                       "  Anna  bday. 46 occurs in 25 days  1980-07-10\n");
    run = Run({"--sources"}, elsewhere);
    EXPECT_NE(run.Out.find("\t" + work.string() + "\t0\texcluded\n"), std::string::npos) << run.Out;

    // The base directory rules ignore a relative XDG_CONFIG_HOME: ~/.config it is.
    m_environment["XDG_CONFIG_HOME"] = "cfg";
    fs::create_directories(m_home / ".config");
    fs::rename(config / "nelvora", m_home / ".config" / "nelvora");
    EXPECT_NE(Run(report, m_home).Out.find("Events within 30 days -=-\n  Anna "), std::string::npos);
    EXPECT_NE(Run({"--sources"}, m_home).Out.find("\t" + work.string() + "\t0\texcluded\n"), std::string::npos);

    // --config-dir names another folder: here one with neither file, so nothing is left out and the window is 15.
    run = Run({"--today", "2026-06-15", "--format", "tsv", "--config-dir", Folder("empty").string()}, elsewhere);
    EXPECT_EQ(run.Out, "tomorrow\tWork Bob\tbday. 46 \t1980-06-16\n");
    EXPECT_EQ(ReadFile(m_home / ".config/nelvora/Nelvora.cfg"), options30);
}

// A calendar program deletes the events of a book that failed for a moment, with whatever the user attached to
// them, and adds them back at the next run.
TEST_F(TReportProgram, AnUnreadableBookKeepsTheOldCalendarUntilAllowedOrLeftOut)
{
    m_environment["XDG_DATA_HOME"] = (m_home / "data").string();
    WriteFile(Folder("home/data/contacts") / "a.vcf", Card("Anna", "1980-06-15"));
    // Found as a store of one vCard file, and no file to read.
    Folder("home/.local/share");
    const fs::path broken = m_home / ".local/share/contacts";
    ASSERT_EQ(::mkfifo(broken.c_str(), 0600), 0);
    const fs::path calendar = m_folder / "birthdays.ics";
    const std::string old = "BEGIN:VCALENDAR\r\nthe calendar of the last good run\r\nEND:VCALENDAR\r\n";
    WriteFile(calendar, old);
    struct stat before = {};
    ::stat(calendar.c_str(), &before);

    const std::vector<std::string> ics = {"--format", "ics", "--today", "2026-06-15", "--output", calendar.string()};
    TRun run = Run(ics);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(ReadFile(calendar), old);
    struct stat after = {};
    ::stat(calendar.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced by a copy";
    EXPECT_NE(run.Err.find("nelvora-report: skipped " + broken.string() + ": "), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(calendar.string() + " was not replaced"), std::string::npos) << run.Err;

    std::vector<std::string> partial = ics;
    partial.push_back("--allow-partial");
    run = Run(partial);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(ReadFile(calendar).find("SUMMARY:Anna"), std::string::npos) << ReadFile(calendar);

    // A book the user left out is no failure, however it would read.
    WriteFile(calendar, old);
    WriteFile(Folder("home/.config/nelvora") / "excluded-stores", broken.string() + "\n");
    run = Run(ics);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_NE(ReadFile(calendar).find("SUMMARY:Anna"), std::string::npos);
}

// A card file that exists and cannot be read. chmod 000 stops no root (CI runs as root); the program's own memory,
// read from its start, fails with EIO for any user, as a failing disk would.
TEST_F(TReportProgram, AFolderWithAFileThatCannotBeReadKeepsTheOldCalendarAndSaysSoInTheList)
{
    const fs::path folder = Folder("cards");
    WriteFile(folder / "anna.vcf", Card("Anna", "1980-06-15"));
    fs::create_symlink("/proc/self/mem", folder / "bert.vcf");
    const fs::path calendar = m_folder / "birthdays.ics";
    const std::string old = "BEGIN:VCALENDAR\r\nthe calendar of the last good run\r\nEND:VCALENDAR\r\n";
    WriteFile(calendar, old);

    const TRun sources = Run({"--contacts", folder.string(), "--sources"});
    EXPECT_EQ(sources.ExitCode, 0);
    EXPECT_NE(sources.Out.find(folder.string() + "\t1\tpartly read, 1 file cannot be read (Input/output error)\n"),
              std::string::npos)
        << sources.Out;

    const std::vector<std::string> ics = {"--contacts", folder.string(), "--format", "ics", "--today", "2026-06-15",
                                          "--output", calendar.string()};
    TRun run = Run(ics);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(ReadFile(calendar), old);
    EXPECT_NE(run.Err.find(calendar.string() + " was not replaced"), std::string::npos) << run.Err;

    std::vector<std::string> partial = ics;
    partial.push_back("--allow-partial");
    run = Run(partial);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(ReadFile(calendar).find("SUMMARY:Anna"), std::string::npos) << ReadFile(calendar);
}

TEST_F(TReportProgram, UsageErrorsExitWithTwoAndExplainOnStandardError)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--days", "x"},
                                                      {"--days", "-1"},
                                                      {"--today", "2026-02-29"},
                                                      {"--format", "csv"},
                                                      {"extra"}}) {
        const TRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments.front();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("usage: nelvora-report"), std::string::npos);
    }
}

TEST_F(TReportProgram, AnAccountAddressWithAPasswordInItIsRefusedAndNeverRepeated)
{
    const TRun run = Run({"--add-account", "https://alice:secret@dav.example.org/", "--user", "alice"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("own fields"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("secret"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_FALSE(fs::exists(m_home / ".config/nelvora/carddav-accounts"));
    // A bare host name means https here as in the window: refused only for want of a password on standard input.
    const fs::path empty = m_folder / "empty-input";
    WriteFile(empty, "");
    const TRun bare = Run({"--add-account", "dav.example.org", "--user", "alice"}, {}, Program, {}, empty);
    EXPECT_EQ(bare.ExitCode, 2);
    EXPECT_NE(bare.Err.find("no password given"), std::string::npos) << bare.Err;
}

TEST_F(TReportProgram, AFailedSyncEndsWithTwoAfterTheListFromTheCache)
{
    // No Secret Service to be reached: the account's password cannot be read, so its sync fails at once.
    m_environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (m_folder / "no-bus").string();
    m_environment["DISPLAY"] = std::nullopt;
    EXPECT_EQ(Run({"--sync", "--sources"}).ExitCode, 0);
    WriteFile(Folder("home/.config/nelvora") / "carddav-accounts",
              "nelvora-carddav-accounts 1\nhttps://127.0.0.1:9/\talice\n");
    const TRun run = Run({"--sync", "--sources"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("sync of https://127.0.0.1:9/ failed"), std::string::npos) << run.Err;
    EXPECT_NE(run.Out.find("carddav\t"), std::string::npos) << run.Out;
}

TEST_F(TReportProgram, MissingModuleExitsWithTwoAndTheErrorLog)
{
    if (fs::exists("/etc/nelvora/registry.reg"))
        GTEST_SKIP() << "a registry file names another module";
    // A copy of the program whose RUNPATH leads nowhere.
    const fs::path bin = Folder("bin");
    const fs::path copy = bin / "nelvora-report";
    fs::copy_file(Program, copy);
    const TRun run = Run({"--today", "2026-06-15"}, {}, copy.string());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, ":Init - LoadLibrary failed for WAB.DLL! [id:0]\n");
}

TEST_F(TReportProgram, OutputThatCannotBeWrittenIsAnError)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const TRun run =
        Run({"--contacts", (fs::path(Corpus) / "vcards").string(), "--today", "2026-06-15", "--days", "366"}, {},
            Program, "/dev/full");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("cannot write the report"), std::string::npos) << run.Err;
}

TEST_F(TReportProgram, TheTextReportAndItsMessagesSpeakTheUsersLanguage)
{
    const fs::path contacts = Folder("contacts");
    WriteFile(contacts / "a.vcf", Card("Anna", "1980-12-31") + Card("Ben", "1970-12-30"));
    WriteFile(contacts / "b.vcf", Card("Dora", "19900104"));
    m_language = "fr";
    const TRun run = Run({"--contacts", contacts.string(), "--today", "2026-12-30", "--days", "5"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "-=- Événements d'aujourd'hui -=-\n"
                       "  Ben   anniv. 56               1970-12-30\n"
                       "-=- Événements de demain -=-\n"
                       "  Anna  anniv. 46               1980-12-31\n"
                       "-=- Événements dans les 5 jours -=-\n"
                       "  Dora  anniv. 37 dans 5 jours  1990-01-04\n");
    const TRun wrong = Run({"--format", "csv"});
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_TRUE(wrong.Err.starts_with(
        "nelvora-report: --format vaut text, tsv ou ics, pas «\u00a0csv\u00a0»\nutilisation\u00a0: "))
        << wrong.Err;
}

// Scripts read tsv and --sources: the same bytes whatever the user's language.
TEST_F(TReportProgram, TsvAndTheSourcesListAreTheSameInEveryLanguage)
{
    const fs::path vcards = fs::path(Corpus) / "vcards";
    const std::vector<std::vector<std::string>> commands = {
        {"--contacts", vcards.string(), "--today", "2026-06-15", "--days", "30", "--format", "tsv"},
        {"--contacts", vcards.string(), "--contacts", (m_folder / "nowhere").string(), "--sources"},
    };
    for (const auto& arguments : commands) {
        m_language = "en";
        const TRun english = Run(arguments);
        ASSERT_FALSE(english.Out.empty()) << arguments.back();
        for (const char* language :
             {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru", "uk", "cs", "sv", "tr", "ja", "zh_CN"}) {
            m_language = language;
            const TRun run = Run(arguments);
            EXPECT_EQ(run.ExitCode, english.ExitCode) << language << " " << arguments.back();
            EXPECT_EQ(run.Out, english.Out) << language << " " << arguments.back();
            EXPECT_EQ(run.Err, english.Err) << language << " " << arguments.back();
        }
    }
}
