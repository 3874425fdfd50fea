/*
 * Swaps the document's current movie and holder as a pair: the constructor notes both pointers,
 * SwitchTo overwrites both, and Restore writes the noted ones back.
 */
#include "model/holder/CurrentMovieGuard.h"

#include "model/DocumentHost.h"
#include "model/holder/ZevMovieHolder.h"

CCurrentMovieGuard::CCurrentMovieGuard() : CCurrentMovieGuard(GetDocumentHost()) {}

CCurrentMovieGuard::CCurrentMovieGuard(CDocumentHost& document)
    : m_Doc(&document), m_SavedMovie(document.m_CurrentMovie), m_SavedHolder(document.m_CurrentHolder)
{
}

CZevMovieHolder* CCurrentMovieGuard::SwitchTo(CZevMovieHolder* holder)
{
    m_Doc->m_CurrentHolder = holder;
    m_Doc->m_CurrentMovie = holder ? holder->GetMovie() : nullptr;
    return m_Doc->m_CurrentHolder;
}

CZevMovieHolder* CCurrentMovieGuard::Restore()
{
    // However many switches came before, this returns to the pair found at construction.
    m_Doc->m_CurrentMovie = m_SavedMovie;
    m_Doc->m_CurrentHolder = m_SavedHolder;
    return m_Doc->m_CurrentHolder;
}
