/*
 * Keeps the user's object library: an SQLite table of items, plus fragment files beside it named
 * after the row ids. Each operation that touches the table opens its own connection, and those
 * working on an existing library first check that it is available and that its schema fits.
 * Failures in SQLite are told to the user through Connection::Fail and come back as false or 0.
 * Text is converted to UTF-8 when bound and back to the program's code page when read. The last
 * function belongs to the document and loads a file into its current movie.
 */
#include "document/ObjectLibraryStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// AUTOINCREMENT keeps SQLite from giving a deleted row's id to a new row. Fragment files are named
// by that id, so one left behind by a failed removal is not taken for a later record's.
constexpr const char* kCreateItems =
    "create table items (rowid INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT, title TEXT, code TEXT, "
    "description TEXT, comments TEXT, icon TEXT, created TEXT);";
// One open database for the length of an operation. Every failure is told
// once, naming the library's file with SQLite's words (a database held by
// another program in the user's); the connection closes with the object.
class Connection {
public:
    // The wait callback is held by reference and must outlive the connection.
    explicit Connection(const CObjectLibraryStore::BusyWait& wait) : m_Wait(wait) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        // SQLite can hand out a handle even when opening fails, so the handle is closed whenever
        // there is one, not only after a successful Open.
        if (m_Db)
            sqlite3_close_v2(m_Db);
    }

    // Opens an existing database (or makes the file with `create`) and
    // checks that it holds our table in a version this program knows.
    bool Open(const fs::path& path, bool create)
    {
        // Kept before opening so that Fail can name the file even when the open itself fails. The
        // table and version are checked by CheckSchema, which callers run after this.
        m_Path = path;
        // Without the create flag a missing file is an error, so reading or adding never leaves an
        // empty database behind.
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(path.c_str(), &m_Db, flags, nullptr);
        if (rc != SQLITE_OK)
            return Fail(rc);
        // Plain result codes are needed because Fail compares them directly with SQLITE_BUSY,
        // SQLITE_NOTADB and SQLITE_CORRUPT; an extended code would match none of these.
        sqlite3_extended_result_codes(m_Db, 0);
        // SQLite keeps this object's address for the callback, which is one reason the connection
        // must not be copied.
        sqlite3_busy_handler(m_Db, &Connection::Busy, this);
        return true;
    }

    bool Exec(const char* sql)
    {
        const int rc = sqlite3_exec(m_Db, sql, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || Fail(rc);
    }

    // A prepared statement; null after the message when it cannot be made.
    sqlite3_stmt* Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            Fail(rc);
            return nullptr;
        }
        return statement;
    }

    // The first column of the first row of a query of no parameters.
    bool QueryInt(const char* sql, long long& value)
    {
        sqlite3_stmt* statement = Prepare(sql);
        if (!statement)
            return false;
        const int rc = sqlite3_step(statement);
        // A query without rows gives 0 and still succeeds; only an SQLite error returns false.
        value = rc == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return rc == SQLITE_ROW || rc == SQLITE_DONE || Fail(rc);
    }

    // The table is ours: the columns the program writes are there and the
    // schema is not newer than this program's. A database of ours from
    // before the version was kept takes the version now.
    bool CheckSchema(const fs::path& path)
    {
        // SQLite reports user_version as 0 for a database in which it was never set, which is how
        // an older library is recognised below.
        long long version = 0;
        if (!QueryInt("PRAGMA user_version;", version))
            return false;
        if (version > CObjectLibraryStore::kSchemaVersion) {
            common::Tell("The object library " + path.string() +
                         " was made by a newer version of the program and cannot be used.");
            return false;
        }
        sqlite3_stmt* statement = Prepare("select name from pragma_table_info('items');");
        if (!statement)
            return false;
        std::set<std::string> columns;
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            if (const unsigned char* name = sqlite3_column_text(statement, 0))
                columns.insert(reinterpret_cast<const char*>(name));
        sqlite3_finalize(statement);
        // The loop also ends on an error, and the columns gathered up to then would be incomplete,
        // so they are judged only after SQLITE_DONE.
        if (rc != SQLITE_DONE)
            return Fail(rc);
        for (const char* wanted : {"category", "title", "code", "description", "comments", "icon", "created"})
            if (!columns.count(wanted)) {
                common::Tell("The file " + path.string() + " is not an object library.");
                return false;
            }
        // The version is stamped only after the columns have matched, so a foreign database is
        // refused without being written to.
        if (version == 0)
            return Exec("PRAGMA user_version = 1;");
        return true;
    }

    // Several programs may add at once: readers never wait for the writer.
    bool UseWriteAheadLog()
    {
        sqlite3_stmt* statement = Prepare("PRAGMA journal_mode = WAL;");
        if (!statement)
            return false;
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        return rc == SQLITE_ROW || rc == SQLITE_DONE || Fail(rc);
    }

    // Tells the user and always returns false, so callers can return its result directly. The text
    // comes from the connection's latest error, so call it before making another query on the same
    // connection.
    bool Fail(int rc)
    {
        if (rc == SQLITE_BUSY) {
            // m_GaveUp is set when the wait callback ended the waiting; the words about a minute
            // are then left out.
            common::Tell("The object library is in use by another program" +
                         std::string(m_GaveUp ? "" : " and did not become free within a minute") +
                         ". Nothing was changed; try again when that program has finished with it.");
            return false;
        }
        const std::string text = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        const std::string library = "The object library " + m_Path.string();
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            common::Tell(library + " is damaged (" + text + ") and cannot be used; it is left as it is.");
        else
            common::Tell(library + " cannot be used: " + text + ".");
        return false;
    }

    sqlite3* Db() const { return m_Db; }

private:
    // SQLite's busy handler: 1 to try again.
    static int Busy(void* self, int tries)
    {
        // SQLite passes back the pointer registered in Open. A count of 0 marks the start of a new
        // wait, so the clock restarts for each blocked call instead of adding up over the
        // connection's life.
        auto& connection = *static_cast<Connection*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0)
            connection.m_BusySince = now;
        const int waited = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - connection.m_BusySince).count());
        // Returning 0 makes the blocked call fail with SQLITE_BUSY, which then reaches Fail. This
        // limit also holds when a wait callback is present.
        if (waited >= CObjectLibraryStore::kBusyTimeoutMs)
            return 0;
        // With no callback the thread sleeps 20 ms between tries. Otherwise the callback receives
        // the milliseconds waited so far, does its own waiting, and returns false to give up.
        if (!connection.m_Wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return 1;
        }
        connection.m_GaveUp = !connection.m_Wait(waited);
        return connection.m_GaveUp ? 0 : 1;
    }

    sqlite3* m_Db = nullptr;
    fs::path m_Path;
    const CObjectLibraryStore::BusyWait& m_Wait;
    std::chrono::steady_clock::time_point m_BusySince;
    bool m_GaveUp = false;
};

// A statement that finalizes itself.
struct Statement {
    // Takes over the result of Prepare, null included; finalizing null does nothing. Declare it
    // after its Connection so that it is finalized before the connection closes.
    explicit Statement(sqlite3_stmt* s) : m_Statement(s) {}
    ~Statement() { sqlite3_finalize(m_Statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return m_Statement != nullptr; }
    // TEXT columns hold UTF-8, which other programs reading the library
    // expect; the program's text is in its code page.
    void Bind(int index, const std::string& text)
    {
        const std::string utf8 = platform::ToUtf8(text);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since the converted string is gone when
        // Bind returns. Indexes count from 1, as in the ?1 of the statement.
        sqlite3_bind_text(m_Statement, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    sqlite3_stmt* m_Statement;
};

// The length of the longest start of `bytes` that is well-formed UTF-8, or
// npos when a byte before the end breaks it. With `cut` a character the end
// cuts short is left off instead.
std::size_t Utf8Prefix(std::string_view bytes, bool cut)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the character's length. Continuation bytes, C0 and C1, and anything
        // above F4 cannot start a character and give 0.
        const std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2 : (c & 0xF0) == 0xE0 ? 3
                            : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0)
            return std::string_view::npos;
        std::size_t k = 1;
        while (k < n && i + k < bytes.size() && (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80)
            ++k;
        // For the bytes 61 C3 the second character lacks its last byte: with `cut` the result is
        // 1, without it npos. For C3 41 the break is not at the end, so the result is npos either
        // way.
        if (k < n)
            return cut && i + k == bytes.size() ? i : std::string_view::npos;
        i += n;
    }
    return i;
}

// Stored text in the program's code page: rows written as UTF-8 are
// converted, older rows of code-page bytes read as they were written.
std::string FromStored(std::string_view bytes, bool cut = false)
{
    // The value is judged as a whole: a single byte that breaks UTF-8 makes all of it count as
    // code-page text, so the two encodings are never mixed within one string.
    const std::size_t valid = Utf8Prefix(bytes, cut);
    if (valid == std::string_view::npos)
        return std::string(bytes);
    return platform::FromUtf8(bytes.substr(0, valid));
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length because fetching may convert the value, and the length
    // must be that of the converted bytes. A NULL column reads as an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? FromStored(std::string_view(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column))))
                : std::string();
}

}  // namespace

CObjectLibraryStore::CObjectLibraryStore(fs::path folder) : m_Folder(std::move(folder)) {}

CObjectLibraryStore CObjectLibraryStore::ForUser()
{
    // When no path is known the store gets an empty folder; IsAvailable and Create then return
    // false without touching the disk.
    const fs::path database = CZevDoc::LibraryDatabasePath();
    return CObjectLibraryStore(database.empty() ? fs::path() : database.parent_path());
}

fs::path CObjectLibraryStore::DatabasePath() const { return m_Folder.empty() ? fs::path() : m_Folder / "library.db"; }

fs::path CObjectLibraryStore::FragmentPath(long long rowId) const
{
    return m_Folder / (std::to_string(rowId) + ".zev");
}

bool CObjectLibraryStore::IsAvailable() const
{
    // The error_code forms keep the file checks from throwing; a folder that cannot be examined
    // counts as unavailable.
    std::error_code error;
    return !m_Folder.empty() && fs::is_directory(m_Folder, error) && fs::is_regular_file(DatabasePath(), error);
}

bool CObjectLibraryStore::IsObjectCategory(const std::string& categoryId)
{
    return categoryId.find("ID_OBJECTS_") != std::string::npos;
}

std::string CObjectLibraryStore::Today()
{
    // Year, month and day in this order make the text sort by date, which the listing's "created
    // DESC" relies on. The day is that of the local time zone.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool CObjectLibraryStore::Create() const
{
    if (m_Folder.empty())
        return false;
    std::error_code error;
    // An existing file is accepted without being opened; its contents are checked by the
    // operations that use it.
    if (fs::exists(DatabasePath(), error))
        return true;
    fs::create_directories(m_Folder, error);
    if (error) {
        common::Tell("Couldn't create database subdirectory in appdata");
        return false;
    }
    Connection db(m_BusyWait);
    if (!db.Open(DatabasePath(), true))
        return false;
    // Two programs starting at once: the second finds the table made.
    if (!db.Exec("BEGIN IMMEDIATE;"))
        return false;
    long long tables = 0;
    // Table and version are committed together or not at all. Any failing step falls through to
    // the rollback, which calls SQLite directly so that the user gets no second message.
    if (!db.QueryInt("select count(*) from sqlite_master where type = 'table' and name = 'items';", tables) ||
        (tables == 0 && (!db.Exec(kCreateItems) || !db.Exec("PRAGMA user_version = 1;"))) || !db.Exec("COMMIT;")) {
        sqlite3_exec(db.Db(), "ROLLBACK;", nullptr, nullptr, nullptr);
        return false;
    }
    // Only possible now that the transaction is over.
    return db.UseWriteAheadLog();
}

// Returns the new row's id, or 0 when nothing was added. The icon column is always stored empty.
long long CObjectLibraryStore::Insert(const CObjectLibraryRecord& record) const
{
    if (!IsAvailable())
        return 0;
    Connection db(m_BusyWait);
    if (!db.Open(DatabasePath(), false) || !db.CheckSchema(DatabasePath()) || !db.UseWriteAheadLog())
        return 0;
    Statement insert(db.Prepare("insert into items (category, title, code, description, comments, icon, created) "
                                "values (?1, ?2, ?3, ?4, ?5, '', ?6);"));
    if (!insert)
        return 0;
    insert.Bind(1, record.m_Category);
    insert.Bind(2, record.m_Title);
    insert.Bind(3, record.m_Code);
    insert.Bind(4, record.m_Description);
    insert.Bind(5, record.m_Comments);
    insert.Bind(6, record.m_Created.empty() ? Today() : record.m_Created);
    const int rc = sqlite3_step(insert.m_Statement);
    if (rc != SQLITE_DONE) {
        db.Fail(rc);
        return 0;
    }
    // The last row id belongs to this connection, so another program adding at the same moment
    // cannot change the answer.
    return sqlite3_changes(db.Db()) == 1 ? sqlite3_last_insert_rowid(db.Db()) : 0;
}

bool CObjectLibraryStore::List(const std::string& categoryId, std::vector<CObjectLibraryRow>& rows) const
{
    // INT_MAX as row count and title length asks for every row with its full title; the total is
    // not passed on.
    long long total = 0;
    return ListRows(categoryId, 0, INT_MAX, INT_MAX, rows, total);
}

bool CObjectLibraryStore::ListPage(const std::string& categoryId, long long first, int count,
                                   std::vector<CObjectLibraryRow>& rows, long long& total) const
{
    // A title of megabytes is listed by its start: the list paints it.
    return ListRows(categoryId, first, count, kListedTitleBytes, rows, total);
}

bool CObjectLibraryStore::ListRows(const std::string& categoryId, long long first, int count, int titleBytes,
                                   std::vector<CObjectLibraryRow>& rows, long long& total) const
{
    rows.clear();
    total = 0;
    if (!IsAvailable())
        return false;
    Connection db(m_BusyWait);
    if (!db.Open(DatabasePath(), false) || !db.CheckSchema(DatabasePath()))
        return false;
    // A record without a title (made by another tool) is not listed.
    const bool all = categoryId == kAllCategories;
    // The count ignores paging, so the caller learns the size of the whole category along with one
    // page of it.
    Statement counted(db.Prepare(all ? "select count(*) from items where title is not null;"
                                     : "select count(*) from items where title is not null and category = ?1;"));
    if (!counted)
        return false;
    if (!all)
        counted.Bind(1, categoryId);
    int rc = sqlite3_step(counted.m_Statement);
    if (rc != SQLITE_ROW)
        return db.Fail(rc);
    // The count statement stays on its row until the function returns. That keeps SQLite's read
    // transaction open, so the page below is taken from the same state of the table as the total.
    total = sqlite3_column_int64(counted.m_Statement, 0);
    // The cast to blob makes substr count bytes instead of characters. The row id as last sort key
    // gives records of the same day a fixed order, so pages neither repeat nor skip them: first
    // 100 and count 50 give the 101st to 150th row.
    Statement query(db.Prepare(
        all ? "select rowid, substr(cast(title as blob), 1, ?3) from items where title is not null "
              "order by category, created DESC, rowid limit ?2 offset ?1;"
            : "select rowid, substr(cast(title as blob), 1, ?3) from items where title is not null and category = ?4 "
              "order by created DESC, rowid limit ?2 offset ?1;"));
    if (!query)
        return false;
    sqlite3_bind_int64(query.m_Statement, 1, std::max(0LL, first));
    // SQLite takes a negative limit as no limit at all, so a negative count is raised to 0 and
    // lists nothing.
    sqlite3_bind_int(query.m_Statement, 2, std::max(0, count));
    sqlite3_bind_int(query.m_Statement, 3, titleBytes);
    // Parameter 4 exists only in the query for a single category.
    if (!all)
        query.Bind(4, categoryId);
    while ((rc = sqlite3_step(query.m_Statement)) == SQLITE_ROW) {
        const void* bytes = sqlite3_column_blob(query.m_Statement, 1);
        // A title that exactly fills the limit is also treated as cut, which costs nothing when
        // its UTF-8 ends on a whole character. An empty blob comes back as a null pointer and
        // gives an empty title.
        const int size = sqlite3_column_bytes(query.m_Statement, 1);
        // A listed title is cut to its start, perhaps inside a character.
        rows.push_back({sqlite3_column_int64(query.m_Statement, 0),
                        bytes ? FromStored(std::string_view(static_cast<const char*>(bytes),
                                                            static_cast<std::size_t>(size)),
                                           size >= titleBytes)
                              : std::string()});
    }
    if (rc != SQLITE_DONE) {
        // Rows read before the error are dropped, so a failed listing never looks like a short
        // one.
        rows.clear();
        return db.Fail(rc);
    }
    return true;
}

bool CObjectLibraryStore::ReadTexts(long long rowId, CObjectLibraryRecord& record) const
{
    if (!IsAvailable())
        return false;
    Connection db(m_BusyWait);
    if (!db.Open(DatabasePath(), false) || !db.CheckSchema(DatabasePath()))
        return false;
    Statement query(db.Prepare("select description, comments, code from items where rowid = ?1;"));
    if (!query)
        return false;
    sqlite3_bind_int64(query.m_Statement, 1, rowId);
    const int rc = sqlite3_step(query.m_Statement);
    // An id without a row returns false silently, unlike an SQLite error, which is told.
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW)
        return db.Fail(rc);
    // Only the id and these three texts are filled in; the record's other fields keep what the
    // caller had in them.
    record.m_RowId = rowId;
    record.m_Description = ColumnText(query.m_Statement, 0);
    record.m_Comments = ColumnText(query.m_Statement, 1);
    record.m_Code = ColumnText(query.m_Statement, 2);
    return true;
}

bool CObjectLibraryStore::Delete(long long rowId) const
{
    if (!IsAvailable())
        return false;
    const fs::path fragment = FragmentPath(rowId);
    std::error_code error;
    // A record without a fragment file is normal here. A file that cannot be removed is reported,
    // but the row is still deleted.
    if (fs::exists(fragment, error) && !fs::remove(fragment, error))
        common::Tell("Unsuccessful in trying to delete " + fragment.string() + ": " + error.message());
    Connection db(m_BusyWait);
    if (!db.Open(DatabasePath(), false) || !db.CheckSchema(DatabasePath()))
        return false;
    Statement remove(db.Prepare("delete from items where rowid = ?1;"));
    if (!remove)
        return false;
    sqlite3_bind_int64(remove.m_Statement, 1, rowId);
    const int rc = sqlite3_step(remove.m_Statement);
    if (rc != SQLITE_DONE)
        return db.Fail(rc);
    // Deleting an id that is not in the table succeeds in SQLite with no row changed; this returns
    // false without a message.
    if (sqlite3_changes(db.Db()) != 1)
        return false;
    common::Tell("Record deleted");
    return true;
}

// ---- the document's side

int CZevDoc::LoadIntoOutputFrames(const std::string& path)
{
    // Without a current movie the result is 0; otherwise the movie's own result is passed on.
    CZevMovie* movie = m_CurrentMovie;
    if (!movie)
        return 0;
    // Colours adapt to this document's background; the document's own
    // folder stays.
    return movie->LoadFromFile(path, 1, 1, 0, 1, 1, 0);
}
