// The user's object library: records of reusable material (a category, a
// title, a script, a description, comments, the date) in one SQLite
// database, "library.db", and for records of an object category the saved
// stage objects as a ".zev" document beside it, named after the row id.
// Every operation opens the database, runs its statements with bound
// parameters and closes it again; SQLite's own locking, the write-ahead log
// and a wait of up to a minute for a database another program holds let
// several programs add at the same time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// One record as the windows show it: the columns as text.
struct CObjectLibraryRecord {
    long long m_RowId = 0;
    std::string m_Category;
    std::string m_Title;
    std::string m_Code;
    std::string m_Description;
    std::string m_Comments;
    std::string m_Icon;
    std::string m_Created;
};

// A row of the browse list.
struct CObjectLibraryRow {
    long long m_RowId = 0;
    std::string m_Title;
};

class CObjectLibraryStore {
public:
    // The schema this program writes and reads (the database's user_version).
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kAllCategories = "ID_LIBRARY_ALL";
    // How long an operation waits for a database another program holds.
    static constexpr int kBusyTimeoutMs = 60000;
    // The most of a title a page of the list carries.
    static constexpr int kListedTitleBytes = 256;

    // While another program holds the database, asked between tries with the
    // milliseconds waited so far; it spends a moment (the window keeps
    // itself alive meanwhile) and answers false to give up. Without one the
    // store sleeps between tries.
    using BusyWait = std::function<bool(int waitedMs)>;
    void SetBusyWait(BusyWait wait) { m_BusyWait = std::move(wait); }

    // The store in `folder` (the object library folder).
    explicit CObjectLibraryStore(std::filesystem::path folder);
    // The user's own: "database" in the application-data folder; an empty
    // folder when there is none.
    static CObjectLibraryStore ForUser();

    const std::filesystem::path& Folder() const { return m_Folder; }
    std::filesystem::path DatabasePath() const;
    std::filesystem::path FragmentPath(long long rowId) const;
    // The folder and the database file exist: the operations do something.
    bool IsAvailable() const;
    // An object category holds "ID_OBJECTS_" anywhere in its id.
    static bool IsObjectCategory(const std::string& categoryId);

    // Makes the folder and the database with its table when they are
    // missing. False (after a message) when that fails or the file there is
    // no object library of ours.
    bool Create() const;
    // Adds a record dated today; its row id, or 0 (after a message).
    long long Insert(const CObjectLibraryRecord& record) const;
    // The titled records of a category (kAllCategories: every one, by
    // category), newest first, equal dates by row id. False (after a message) when the database
    // cannot be read; `rows` is then empty.
    bool List(const std::string& categoryId, std::vector<CObjectLibraryRow>& rows) const;
    // One page of that list: at most `count` rows from row `first` on, each
    // title cut to kListedTitleBytes; `total` the titled records of the
    // category.
    bool ListPage(const std::string& categoryId, long long first, int count, std::vector<CObjectLibraryRow>& rows,
                  long long& total) const;
    // Description, comments and code of one record; false when it is gone
    // or the database cannot be read (after a message).
    bool ReadTexts(long long rowId, CObjectLibraryRecord& record) const;
    // The fragment file first (a failed delete is told, the row still
    // goes), then the row; "Record deleted" when one went.
    bool Delete(long long rowId) const;

    // Today's local date as the created column holds it ("2024-03-09").
    static std::string Today();

private:
    bool ListRows(const std::string& categoryId, long long first, int count, int titleBytes,
                  std::vector<CObjectLibraryRow>& rows, long long& total) const;

    std::filesystem::path m_Folder;
    BusyWait m_BusyWait;
};
