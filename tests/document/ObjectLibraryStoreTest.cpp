// The object library's database: records stored as typed, listed in their
// orders, deleted with their fragment files; damaged or foreign files told,
// never crashed on; two programs adding at once lose nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

#include "../common/ScratchFolder.h"
#include "document/ObjectLibraryStore.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

class ObjectLibraryStoreTest : public ::testing::Test {
protected:
    // The store's path is taken from the scratch folder, so m_Folder has to be declared before
    // m_Store. Each test has a fixture of its own and starts without a database.
    ObjectLibraryStoreTest() : m_Store(m_Folder.Path() / "database") {}

    // With `created` left empty the store fills in the current day, as the first test checks;
    // tests about order pass their own dates.
    CObjectLibraryRecord Record(const std::string& category, const std::string& title, const std::string& created = {})
    {
        CObjectLibraryRecord record;
        record.m_Category = category;
        record.m_Title = title;
        record.m_Created = created;
        return record;
    }
    std::vector<std::string> Titles(const std::string& category)
    {
        // The titles keep the order in which List gave the rows, so callers can check sorting as
        // well as content.
        std::vector<CObjectLibraryRow> rows;
        EXPECT_TRUE(m_Store.List(category, rows)) << m_Messages.LastText();
        std::vector<std::string> titles;
        for (const auto& row : rows)
            titles.push_back(row.m_Title);
        return titles;
    }
    // Runs `sql` on the database directly, as another tool would.
    void Exec(const std::string& sql)
    {
        // Uses a connection of its own and closes it before returning, so no open handle is left
        // to hold a lock against the store's next call.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_Store.DatabasePath().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    platform::ScopedMessageRecorder m_Messages;
    ScratchFolder m_Folder;
    CObjectLibraryStore m_Store;
};

TEST_F(ObjectLibraryStoreTest, TextsComeBackAsTyped)
{
    ASSERT_TRUE(m_Store.Create());
    ASSERT_TRUE(m_Store.IsAvailable());
    struct Case {
        std::string title, code, description, comments;
    };
    // Quotes, semicolons and comment marks would break or alter a statement put together from
    // text, so they must travel as plain values. The other rows cover empty texts, texts of
    // thousands of characters, line ends and bytes outside ASCII.
    const std::vector<Case> cases = {
        {"Say \"hi\"; it's 'quoted'", "trace('a'); -- x", "one; two", "'); drop table items; --"},
        {"", "", "", ""},
        {"long script", std::string(3000, 'x'), std::string(5000, 'd'), "c"},
        {"lines", "a\r\nb\r\n", "\xE9t\xE9", "\t"},
    };
    std::vector<long long> ids;
    for (const Case& c : cases) {
        CObjectLibraryRecord record = Record("ID_SCRIPTS_AS1", c.title);
        record.m_Code = c.code;
        record.m_Description = c.description;
        record.m_Comments = c.comments;
        const long long id = m_Store.Insert(record);
        ASSERT_GT(id, 0) << m_Messages.LastText();
        ids.push_back(id);
    }
    // Reading starts only after all rows are in, so each id must still lead to its own texts among
    // the others.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CObjectLibraryRecord read;
        ASSERT_TRUE(m_Store.ReadTexts(ids[i], read));
        EXPECT_EQ(read.m_Code, cases[i].code);
        EXPECT_EQ(read.m_Description, cases[i].description);
        EXPECT_EQ(read.m_Comments, cases[i].comments);
    }
    std::vector<CObjectLibraryRow> rows;
    ASSERT_TRUE(m_Store.List("ID_SCRIPTS_AS1", rows));
    ASSERT_EQ(rows.size(), cases.size());
    // All rows carry the same day, so their order is left open and the titles are compared as a
    // set. The empty title has to be listed too; it is a NULL title that is skipped.
    std::set<std::string> titles;
    for (const auto& row : rows)
        titles.insert(row.m_Title);
    for (const Case& c : cases)
        EXPECT_TRUE(titles.count(c.title)) << c.title;
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();

    // The columns the program fills by itself.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_Store.DatabasePath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // The id returned by Insert is the rowid, which lets the test read the raw columns past the
    // store.
    sqlite3_prepare_v2(db, "select icon, created, category from items where rowid = ?;", -1, &query, nullptr);
    sqlite3_bind_int64(query, 1, ids[0]);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // sqlite3_column_text gives a null pointer for NULL, and EXPECT_STREQ tells null from "", so
    // this asks for an empty text and not a missing one.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "");
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), CObjectLibraryStore::Today());
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 2)), "ID_SCRIPTS_AS1");
    // The statement is finalized before the connection is closed, because sqlite3_close refuses
    // while a statement is open. The column texts above are no longer valid after this.
    sqlite3_finalize(query);
    sqlite3_close(db);
    // Ten characters is the length of a date such as 2023-01-05, a form that sorts by day when
    // compared as text.
    EXPECT_EQ(CObjectLibraryStore::Today().size(), 10u);
}

// Texts are stored as UTF-8, as other programs read a TEXT column; rows an
// older version wrote in the code page read as before, and a listed title
// cut inside a character loses that character only.
TEST_F(ObjectLibraryStoreTest, TextsAreStoredAsUtf8AndOlderRowsReadAsBefore)
{
    // Fixes the code page for this test: in 1252 the byte E9 is é, E8 is è and EF is ï.
    platform::ScopedCodePage latin(1252);
    ASSERT_TRUE(m_Store.Create());
    CObjectLibraryRecord record = Record("ID_NOTES_IDEAS", "Caf\xE9 cr\xE8me");
    record.m_Code = "na\xEFve";
    const long long id = m_Store.Insert(record);
    ASSERT_GT(id, 0) << m_Messages.LastText();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_Store.DatabasePath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // hex() shows the stored bytes themselves, before any conversion by the store.
    sqlite3_prepare_v2(db, "select hex(title), hex(code) from items where rowid = ?;", -1, &query, nullptr);
    sqlite3_bind_int64(query, 1, id);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // Plain letters stay one byte, 43 61 66 for "Caf", while E9 becomes C3A9 and E8 becomes C3A8.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "436166C3A9206372C3A86D65");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), "6E61C3AF7665");
    sqlite3_finalize(query);
    sqlite3_close(db);
    // The casts put raw code page bytes into TEXT columns. 4F6C64E9 is "Old" and a lone E9, which
    // is not valid UTF-8 and therefore has to be read by the code page.
    Exec("insert into items (category, title, code, created) values ('ID_NOTES_IDEAS', cast(x'4F6C64E9' as text), "
         "cast(x'E9E8' as text), '2000-01-01');");
    EXPECT_EQ(Titles("ID_NOTES_IDEAS"), (std::vector<std::string>{"Caf\xE9 cr\xE8me", "Old\xE9"}));
    CObjectLibraryRecord read;
    ASSERT_TRUE(m_Store.ReadTexts(id, read));
    EXPECT_EQ(read.m_Code, "na\xEFve");
    std::vector<CObjectLibraryRow> rows;
    long long total = 0;
    // "é" at the listed length's last byte: two bytes stored, one listed.
    Exec("delete from items;");
    // If the limit were 100, the title would be 99 letters, then C3 A9 for é, then "!". A cut
    // after 100 bytes leaves C3 alone, and that half character is dropped, so 99 letters remain.
    m_Store.Insert(Record("ID_NOTES_IDEAS", std::string(CObjectLibraryStore::kListedTitleBytes - 1, 'a') + "\xE9!"));
    ASSERT_TRUE(m_Store.ListPage("ID_NOTES_IDEAS", 0, 10, rows, total));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Title, std::string(CObjectLibraryStore::kListedTitleBytes - 1, 'a'));
}

TEST_F(ObjectLibraryStoreTest, ListsByCategoryThenNewestAndSkipsUntitledRows)
{
    ASSERT_TRUE(m_Store.Create());
    m_Store.Insert(Record("ID_OBJECTS_SHAPES", "shape old", "2023-01-05"));
    m_Store.Insert(Record("ID_SCRIPTS_AS3", "script", "2023-06-01"));
    m_Store.Insert(Record("ID_OBJECTS_SHAPES", "shape new", "2024-03-09"));
    m_Store.Insert(Record("ID_NOTES_IDEAS", "note", "2022-01-01"));
    // This row has the newest date of its category and would come before "shape new" if rows
    // without a title were listed.
    Exec("insert into items (category, title, created) values ('ID_OBJECTS_SHAPES', NULL, '2025-01-01');");
    // The category decides first, in ascending order, and the date only within it: "script" of
    // 2023-06-01 is newer than "shape old" of 2023-01-05 but still comes after it.
    EXPECT_EQ(Titles(CObjectLibraryStore::kAllCategories),
              (std::vector<std::string>{"note", "shape new", "shape old", "script"}));
    EXPECT_EQ(Titles("ID_OBJECTS_SHAPES"), (std::vector<std::string>{"shape new", "shape old"}));
    // A category id is a value, not part of the statement.
    EXPECT_TRUE(Titles("x' or '1'='1").empty());
    // An unknown category is not an error: Titles() also expects List to succeed, with no rows.
    EXPECT_TRUE(Titles("ID_NONE").empty());
}

TEST_F(ObjectLibraryStoreTest, DeletesTheRowAndItsFragmentAndNeverReusesIds)
{
    ASSERT_TRUE(m_Store.Create());
    const long long first = m_Store.Insert(Record("ID_OBJECTS_SHAPES", "a"));
    const long long second = m_Store.Insert(Record("ID_OBJECTS_SHAPES", "b"));
    // Only the second record gets a fragment file, so the two deletions cover a row with one and a
    // row without.
    std::ofstream(m_Store.FragmentPath(second)) << "fragment";
    ASSERT_TRUE(m_Store.Delete(second));
    EXPECT_FALSE(fs::exists(m_Store.FragmentPath(second)));
    EXPECT_EQ(m_Messages.LastText(), "Record deleted");
    // No fragment file: the row still goes.
    ASSERT_TRUE(m_Store.Delete(first));
    EXPECT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_TRUE(Titles(CObjectLibraryStore::kAllCategories).empty());
    // Deleting a row that is already gone returns false and shows nothing, so the message count
    // stays at two.
    EXPECT_FALSE(m_Store.Delete(first));
    EXPECT_EQ(m_Messages.shown.size(), 2u);
    // The table is empty here, where a plain SQLite rowid would start again from 1. Fragment files
    // are found by id, so a reused id could lead a new record to an old record's file.
    EXPECT_GT(m_Store.Insert(Record("ID_OBJECTS_SHAPES", "c")), second);
    CObjectLibraryRecord gone;
    EXPECT_FALSE(m_Store.ReadTexts(second, gone));
}

TEST_F(ObjectLibraryStoreTest, DamagedOrForeignFilesAreToldNotUsed)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"garbage", [this] {
             // Create() is not called in this case, so the folder has to be made before a file can
             // be written into it.
             fs::create_directories(m_Store.Folder());
             std::ofstream(m_Store.DatabasePath()) << std::string(4096, 'z');
         },
         // The user reads which file it is, in the file system's own form.
         "The object library " + m_Store.DatabasePath().string() +
             " is damaged (file is not a database) and cannot be used; it is left as it is."},
        {"truncated", [this] {
             ASSERT_TRUE(m_Store.Create());
             m_Store.Insert(Record("ID_X", "x"));
             // 100 bytes is the length of the SQLite file header, so the file still begins like a
             // database but has lost the rest of its first page.
             fs::resize_file(m_Store.DatabasePath(), 100);
         },
         "The object library " + m_Store.DatabasePath().string()},
        {"another table", [this] {
             fs::create_directories(m_Store.Folder());
             // A sound SQLite file with somebody else's table: it opens without trouble and has to
             // be refused for its content.
             Exec("create table people (name TEXT);");
         },
         "is not an object library."},
        {"newer schema", [this] {
             ASSERT_TRUE(m_Store.Create());
             // user_version is the number SQLite leaves to the application; 7 has to be higher
             // than the version the store accepts.
             Exec("PRAGMA user_version = 7;");
         },
         "was made by a newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code error;
        // Each case starts from an empty place. The overload with an error code does not throw if
        // the removal fails.
        fs::remove_all(m_Store.Folder(), error);
        c.make();
        // Cleared after the file is made, so that messages from the preparation are not taken for
        // the answer to it.
        m_Messages.shown.clear();
        std::vector<CObjectLibraryRow> rows;
        EXPECT_FALSE(m_Store.List(CObjectLibraryStore::kAllCategories, rows));
        EXPECT_TRUE(rows.empty());
        // Insert reports failure as 0, which is never the id of a stored record in these tests.
        EXPECT_EQ(m_Store.Insert(Record("ID_X", "y")), 0);
        CObjectLibraryRecord record;
        EXPECT_FALSE(m_Store.ReadTexts(1, record));
        EXPECT_FALSE(m_Store.Delete(1));
        ASSERT_FALSE(m_Messages.shown.empty());
        // Looks at the first message, the one from List; whether the later calls show more is left
        // open.
        EXPECT_NE(m_Messages.shown.front().text.find(c.message), std::string::npos) << m_Messages.shown.front().text;
    }
}

TEST_F(ObjectLibraryStoreTest, TwoProcessesAddingAtOnceLoseNothing)
{
    // The database is made before the fork, so both children find it ready and compete only in
    // adding rows.
    ASSERT_TRUE(m_Store.Create());
    constexpr int kEach = 40;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int stored = 0;
            // Titles run from "0-0" to "0-39" in one child and "1-0" to "1-39" in the other, so
            // every row can be told apart afterwards.
            for (int i = 0; i < kEach; ++i)
                stored += m_Store.Insert(Record("ID_OBJECTS_SHAPES", std::to_string(child) + "-" + std::to_string(i))) > 0;
            // _exit ends the child on the spot. Returning instead would let it go on with the
            // fixture's teardown and the remaining tests beside the parent. The exit code is the
            // only way the child's result reaches the parent.
            _exit(stored == kEach ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // WIFEXITED comes first because the exit code has a meaning only for a child that ended by
        // itself; one killed by a signal fails here as well.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::vector<std::string> titles = Titles("ID_OBJECTS_SHAPES");
    // Two children with 40 rows each make 80. The count shows lost rows, and the set of 80
    // different titles shows that none was stored twice in place of another.
    EXPECT_EQ(titles.size(), 2u * kEach);
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), 2u * kEach);
}

}  // namespace
