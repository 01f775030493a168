#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

// Why a request ended without an answer its handler can read.
enum class RequestFault {
    NoConnection, // the server was not reached; nothing went out
    Refused,      // the address is not one the app sends to; nothing went out
    TimedOut,     // the time ran out once the request had gone out
    NotAnswered,  // the request went out and the connection was lost before a whole answer
    BadStatus,    // the server answered with an HTTP error
    TooLarge,     // the answer was larger than any answer the app reads
};

// Whether the server may have acted on a request that ended in this fault: a
// request that creates something may then have gone in, and the member must
// be told so rather than invited to send it again.
constexpr bool mayHaveGoneIn(RequestFault fault)
{
    return fault != RequestFault::NoConnection && fault != RequestFault::Refused;
}

// A request's fault handler. It takes either a callable with no argument (for
// senders to whom every fault is the same) or one that is told the reason.
class RequestFaultHandler
{
public:
    RequestFaultHandler() = default;
    RequestFaultHandler(std::nullptr_t) {}

    template <typename F, std::enable_if_t<std::is_invocable_v<F &, RequestFault>, int> = 0>
    RequestFaultHandler(F handler)
    {
        if (isSet(handler))
            m_handler = std::move(handler);
    }

    template <typename F, std::enable_if_t<!std::is_invocable_v<F &, RequestFault>
                                               && std::is_invocable_v<F &>, int> = 0>
    RequestFaultHandler(F handler)
    {
        if (isSet(handler))
            m_handler = [handler = std::move(handler)](RequestFault) mutable { handler(); };
    }

    explicit operator bool() const { return bool(m_handler); }
    void operator()(RequestFault fault) const
    {
        if (m_handler)
            m_handler(fault);
    }

private:
    // An empty std::function or a null function pointer is no handler.
    template <typename F>
    static bool isSet(const F &handler)
    {
        if constexpr (std::is_constructible_v<bool, const F &>)
            return bool(handler);
        else
            return true;
    }

    std::function<void(RequestFault)> m_handler;
};
