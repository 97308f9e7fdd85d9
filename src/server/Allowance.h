#pragma once

#include <algorithm>
#include <chrono>

/// How much one client may ask for: it earns `rate` a second, and can save up `savedSeconds`' worth.
class Allowance {
public:
    explicit Allowance(double rate, double savedSeconds = 30)
        : rate(rate), savedSeconds(savedSeconds), balance(capacity()) {}

    /// False, and nothing is spent, when the balance does not cover `cost`.
    bool spend(double cost) {
        earn();
        if (cost > balance)
            return false;
        balance -= cost;
        return true;
    }

    /// For work that is already done. The balance can fall as far below zero as it can rise above.
    void charge(double cost) {
        earn();
        balance = std::max(-capacity(), balance - cost);
    }

    /// What was spent and is not yet earned back.
    double shortfall() {
        earn();
        return capacity() - balance;
    }

    bool isOverdrawn() const { return balance < 0; }
    bool isFull() { return shortfall() == 0; }

private:
    using Clock = std::chrono::steady_clock;

    double capacity() const { return rate * savedSeconds; }

    void earn() {
        const Clock::time_point now = Clock::now();
        balance = std::min(capacity(), balance + rate * std::chrono::duration<double>(now - earnedUntil).count());
        earnedUntil = now;
    }

    double rate;
    double savedSeconds;
    double balance;
    Clock::time_point earnedUntil = Clock::now();
};
