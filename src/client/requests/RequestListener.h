#pragma once

#include <memory>

/// Stands for whoever waits for background requests: results are delivered only while the listener
/// they were submitted with exists. Keep it as a member of the object that the receivers refer to,
/// and they can never be called on a dead one. Main thread only.
class RequestListener {
public:
    RequestListener() = default;
    RequestListener(const RequestListener&) = delete;
    RequestListener& operator=(const RequestListener&) = delete;

    /// Expires with this listener. Any thread may ask whether it has.
    std::weak_ptr<const void> Lifetime() const { return life; }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};
