#pragma once
// The coroutine library types under one name: the standard header where the C++
// library has it, else the experimental one (libc++ 13, as in the browser build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace purrlo::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace purrlo::coro
#else
#include <experimental/coroutine>
namespace purrlo::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace purrlo::coro
#endif
