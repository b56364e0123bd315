#pragma once

// The coroutine vocabulary as rn::coro. The browser build's standard library (libc++ 13) still
// keeps it under <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rn::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace rn::coro
#else
#include <experimental/coroutine>
namespace rn::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace rn::coro
#endif
