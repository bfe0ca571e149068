#pragma once
// Today's local date, behind an interface so that tests and scripts can fix the day the daily
// reward and the missions see.

namespace engine {

/// A calendar date: month 1..12, day 1..31.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;

    /// The local calendar date now.
    virtual LocalDate today() const = 0;
};

/// The machine's own calendar.
class SystemClock : public Clock {
  public:
    LocalDate today() const override;
};

/// A calendar that shows the date it was given until told otherwise.
class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalDate date) : _date(date) {}
    LocalDate today() const override { return _date; }
    /// Moves the calendar to date.
    void setDate(LocalDate date) { _date = date; }

  private:
    LocalDate _date;
};

} // namespace engine
