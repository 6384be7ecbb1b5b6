#pragma once
// One object of a kind for each process, made by `make` at its first use there and never
// destroyed: a thread of the object's own may still be working while the program's
// statics go. A process forked from this one (a child of the tests) has none of its
// parent's threads, and perhaps a lock one of them held: it makes an object of its own.
#include <atomic>
#include <sys/types.h>
#include <unistd.h>

namespace fw {

template <typename T> T& PerProcess(T* (*make)()) {
    static std::atomic<T*> object{nullptr};
    static std::atomic<pid_t> owner{0};
    if (owner.load() != ::getpid()) {
        object = make();
        owner = ::getpid();
    }
    return *object.load();
}

} // namespace fw
