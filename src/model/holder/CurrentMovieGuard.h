// Remembers the document's current movie and holder, switches to another
// timeline and puts the remembered pair back. Lives on the caller's stack;
// it restores only when asked, so the caller calls Restore on every path out.
#pragma once

class CDocumentHost;
class CZevMovie;
class CZevMovieHolder;

class CCurrentMovieGuard {
public:
    // The document of the main window.
    CCurrentMovieGuard();
    explicit CCurrentMovieGuard(CDocumentHost& document);

    // Makes the holder's movie current (none for a null holder); answers the
    // document's current holder.
    CZevMovieHolder* SwitchTo(CZevMovieHolder* holder);
    // Makes the remembered movie and holder current again.
    CZevMovieHolder* Restore();

private:
    CDocumentHost* m_Doc;
    CZevMovie* m_SavedMovie;
    CZevMovieHolder* m_SavedHolder;
};
