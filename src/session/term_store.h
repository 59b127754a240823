#pragma once

// Keeps the terms that the stored imports read (Term::initWithDictionary) in the local store.
namespace TermStore {

// Sets the local store as the terms' keeper; called once at start, before any answer is read.
void install();

}  // namespace TermStore
