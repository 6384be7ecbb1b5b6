#pragma once
// Fontconfig's configuration and font caches, loaded on a thread of their own from the
// very start, before the application object exists: the first text the program draws
// (the sign-in window's) would otherwise wait for them, on a network home one look-up
// of the home after another. Qt then finds them loaded.
namespace FontsAhead {

// Begins the loading; nothing if it is begun already.
void Begin();
// Waits for a loading begun; nothing if none was. Whatever draws the first text of the
// run waits first, so that fontconfig does not load everything twice at once.
void Wait();

// Begins the loading and waits for it when it goes (main's lifetime).
class Loading {
  public:
    Loading() { Begin(); }
    ~Loading() { Wait(); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
};

} // namespace FontsAhead
