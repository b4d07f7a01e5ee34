// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// How the mask engine's work grows with the length of the mask, without a window: parsing, laying
// a value in, one typed character, a paste as long as the mask (typed in one pass, into an empty
// field and in front of its digits), one Delete beside a long run of fixed characters, and
// validation, at 10 to 10,000 elements. A listener builds the display text each time the model
// says the control would write it, so the text the control would write is part of every figure.

#include "radixmorph/maskmodel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Builds the text as the control does at each write.
class WritingListener : public MaskModelListener
{
public:
    explicit WritingListener(const MaskModel& model) : m_model(model) {}
    void OnMaskValueLaid() override { m_written += m_model.GetDisplayText().length(); }
    void OnMaskFieldsTidied() override { m_written += m_model.GetDisplayText().length(); }

private:
    const MaskModel& m_model;
    size_t m_written = 0;
};

// A pattern repeated to n characters.
wxString Repeat(const wxString& pattern, size_t n)
{
    wxString text;
    while (text.length() < n)
        text += pattern;
    return text.Left(n);
}

// The median time of one run of `work`, in microseconds, over batches long enough to time;
// `prepare` runs before each, untimed.
double MedianMicroseconds(const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> samples;
    for (int batch = 0; batch < 15; ++batch)
    {
        prepare();
        const auto start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

struct Operation
{
    const char* name;
    // The time of one operation on a mask of n elements.
    std::function<double(size_t n)> time;
};

double TimeOn(const wxString& mask, const wxString& value,
              const std::function<void(MaskModel&)>& work)
{
    MaskModel model;
    WritingListener listener(model);
    return MedianMicroseconds(
        [&]
        {
            model.SetListener(nullptr);
            model.ParseMask(mask);
            model.SetPlaceholder('0');
            model.LayValue(value);
            model.SetListener(&listener);
        },
        [&] { work(model); });
}

} // namespace

int main()
{
    const size_t sizes[] = {10, 100, 1000, 10000};
    const Operation operations[] = {
        {"parse",
         [](size_t n)
         {
             const wxString mask = Repeat("XX  ##/dd/mm/yyyy ", n);
             MaskModel model;
             return MedianMicroseconds([] {}, [&] { model.ParseMask(mask); });
         }},
        {"SetMaskedValue",
         [](size_t n)
         {
             const wxString mask = Repeat("XX  ", n);
             const wxString display = Repeat("AB  ", n);
             return TimeOn(mask, "",
                           [&](MaskModel& model) { model.LayValue(model.StripLiterals(display)); });
         }},
        {"insert one character",
         [](size_t n)
         {
             return TimeOn(Repeat("XX  ", n), Repeat("12", n),
                           [](MaskModel& model) { model.InsertCharAt(0, '5'); });
         }},
        {"paste n characters",
         [](size_t n)
         {
             const wxString digits = Repeat("0123456789", n);
             return TimeOn(Repeat("#", n), "",
                           [&](MaskModel& model) { model.TypeText(0, 0, digits, true); });
         }},
        {"paste n/2 in front of n/2",
         [](size_t n)
         {
             const wxString digits = Repeat("0123456789", n / 2);
             return TimeOn(Repeat("#", n), digits,
                           [&](MaskModel& model) { model.TypeText(0, 0, digits, true); });
         }},
        {"Delete beside a fixed run",
         [](size_t n)
         {
             const wxString mask = "#" + wxString('-', n - 2) + "#";
             return TimeOn(mask, "12", [](MaskModel& model) { model.DeleteForward(1, 1); });
         }},
        {"Validate",
         [](size_t n)
         {
             const wxString mask = Repeat("dd/mm/yyyy hh:nn ", n);
             return TimeOn(mask, Repeat("311220072359", n),
                           [](MaskModel& model) { model.Validate(2026); });
         }},
    };

    std::printf("%-28s", "elements");
    for (size_t n : sizes)
        std::printf("%12zu", n);
    std::printf("%18s\n", "10000 / 1000");
    for (const Operation& operation : operations)
    {
        std::printf("%-28s", operation.name);
        double previous = 0, last = 0;
        for (size_t n : sizes)
        {
            previous = last;
            last = operation.time(n);
            std::printf("%9.1f us", last);
        }
        std::printf("%18.1f\n", last / previous);
    }
    return 0;
}
