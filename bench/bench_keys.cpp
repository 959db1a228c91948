// The fewest cursor keys that date a practice sample to the best grade, for every sample
// the practice can draw of every isotope. From where the practice window opens its
// cursors, the ratio cursor must come to show the sample's ratio and the time cursor to a
// readout that, checked as the answer, is rated Expert. The keys are the cursors' own, as
// the practice window sets them up: every position a cursor can take is a node, each key
// an edge to where it takes the cursor, and a breadth-first search from the opening
// position gives the fewest presses to every position. The two cursors move apart, so a
// sample's count is the sum of the two.
//
//   bench_keys [--target MEAN]
//
// Prints fewest / mean / most per isotope and over all samples, with the ratio and time
// cursors' shares of the mean, and the same without Ctrl; exits with 1 when a sample
// cannot be dated to Expert or the mean over all exceeds the target (30 unless given).
#include "graph/GraphNames.h"
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "model/NumberText.h"
#include "sessions/CurveSound.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace radovezu;
using toolkit::ScrollBar;

constexpr int Unreached = std::numeric_limits<int>::max();

// Fewest presses, from where the bar's cursor stands now, to each position of its range (index 0 at
// its minimum), with the keys the filter lets through.
template <class KeyFilter> std::vector<int> fewestPresses(const ScrollBar &bar, KeyFilter allowed)
{
    std::vector<int> presses(static_cast<std::size_t>(bar.maximum() - bar.minimum() + 1),
                             Unreached);
    const auto at = [&](int position) -> int & {
        return presses[static_cast<std::size_t>(position - bar.minimum())];
    };
    // The ratio cursor opens held below its bar's top; the first key moves it from there.
    const int start = bar.held() ? bar.held()->position : bar.value();
    std::deque<int> queue{start};
    at(start) = 0;
    while (!queue.empty()) {
        const int position = queue.front();
        queue.pop_front();
        for (const QKeyCombination key : ScrollBar::movingKeys()) {
            if (!allowed(key))
                continue;
            const std::optional<int> to = bar.positionAfter(position, key);
            if (to && at(*to) == Unreached) {
                at(*to) = at(position) + 1;
                queue.push_back(*to);
            }
        }
    }
    return presses;
}

// Every sample the practice draws for the half-life the last command set: the model's own
// drawing, redraws included, repeated until no sample is new for a long while. Each of
// the at most 701 samples comes once in 701 draws, so 100000 draws in a row without a new
// one leave none out but with a chance below e^-140.
std::set<float> everySample(model::DatingModel &model)
{
    std::set<float> samples;
    for (int sinceNew = 0; sinceNew < 100000; ++sinceNew) {
        model.drawPracticeSample();
        if (samples.insert(std::get<float>(model.record().sampleRatio)).second)
            sinceNew = 0;
    }
    return samples;
}

struct Tally {
    long count = 0;
    long total = 0;
    long ratioTotal = 0;
    int fewest = Unreached;
    int most = 0;
    long withoutControlTotal = 0;
    int withoutControlMost = 0;

    void add(int ratio, int time, int withoutControl)
    {
        const int presses = ratio + time;
        ++count;
        total += presses;
        ratioTotal += ratio;
        fewest = std::min(fewest, presses);
        most = std::max(most, presses);
        withoutControlTotal += withoutControl;
        withoutControlMost = std::max(withoutControlMost, withoutControl);
    }
    double mean() const { return count ? double(total) / double(count) : 0.0; }

    void print(const char *what) const
    {
        const double n = count ? double(count) : 1.0;
        std::printf("%-16s samples %4ld  fewest %3d  mean %6.2f  most %3d  (ratio %5.2f, time "
                    "%5.2f)  without Ctrl: mean %6.2f  most %3d\n",
                    what, count, fewest, mean(), most, double(ratioTotal) / n,
                    double(total - ratioTotal) / n, double(withoutControlTotal) / n,
                    withoutControlMost);
    }
};

} // namespace

int main(int argc, char **argv)
{
    double target = 30;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--target")
            target = std::atof(argv[i + 1]);
    }
    // Nothing is shown: the window is only asked where its keys lead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    model::DatingModel model;
    sessions::CurveSound sound;
    sessions::PracticeWindow window(model, sound);
    window.load();
    const auto *ratioBar =
        window.findChild<ScrollBar *>(QLatin1String(graph::names::RatioScrollBar));
    const auto *timeBar = window.findChild<ScrollBar *>(QLatin1String(graph::names::TimeScrollBar));
    if (!ratioBar || !timeBar) {
        std::fprintf(stderr, "bench_keys: the practice window has no cursor scroll bars\n");
        return 1;
    }

    const auto anyKey = [](QKeyCombination) { return true; };
    const auto withoutControl = [](QKeyCombination key) {
        return !(key.keyboardModifiers() & Qt::ControlModifier);
    };
    const std::vector<int> ratioPresses = fewestPresses(*ratioBar, anyKey);
    const std::vector<int> timePresses = fewestPresses(*timeBar, anyKey);
    const std::vector<int> ratioPlain = fewestPresses(*ratioBar, withoutControl);
    const std::vector<int> timePlain = fewestPresses(*timeBar, withoutControl);

    // What the ratio box shows at each position of its cursor.
    std::vector<std::string> ratioShown;
    for (int v = ratioBar->minimum(); v <= ratioBar->maximum(); ++v)
        ratioShown.push_back(model::DatingModel::ratioReadoutText(static_cast<std::int16_t>(v)));

    Tally all;
    bool everyDated = true;
    for (const model::Isotope &isotope : model::Isotopes) {
        window.findChild<QRadioButton *>(QLatin1String(sessions::isotopeButtonName(isotope.id)))
            ->click();
        model.applyIsotopeSelection(window);
        // The answer the time box gives at each position: the readout, read back as Check
        // Answer reads it.
        std::vector<std::string> timeShown;
        std::vector<double> answers;
        for (int x = timeBar->minimum(); x <= timeBar->maximum(); ++x) {
            timeShown.push_back(
                model::DatingModel::timeReadoutText(static_cast<std::int16_t>(x), window));
            answers.push_back(model::leadingNumber(timeShown.back()));
        }

        Tally tally;
        for (const float sample : everySample(model)) {
            model.record().sampleRatio = sample;
            model.showPracticeAge(window);
            const double exactAge = model.record().practiceExactAge;
            const std::string sampleShown = window.boxText(model::Box::SampleRatio);

            int ratio = Unreached;
            int ratioWithoutControl = Unreached;
            for (std::size_t v = 0; v < ratioShown.size(); ++v) {
                if (ratioShown[v] == sampleShown) {
                    ratio = std::min(ratio, ratioPresses[v]);
                    ratioWithoutControl = std::min(ratioWithoutControl, ratioPlain[v]);
                }
            }
            int time = Unreached;
            int timeWithoutControl = Unreached;
            std::size_t best = 0;
            for (std::size_t x = 0; x < answers.size(); ++x) {
                // As Check Answer grades it.
                const double percentError = ((exactAge - answers[x]) * 100) / exactAge;
                if (model::ratingFor(percentError) != model::Rating::Expert)
                    continue;
                if (timePresses[x] < time) {
                    time = timePresses[x];
                    best = x;
                }
                timeWithoutControl = std::min(timeWithoutControl, timePlain[x]);
            }
            if (ratio == Unreached || time == Unreached) {
                std::printf("%s: sample %s cannot be dated to Expert\n",
                            std::string(isotope.spokenName).c_str(), sampleShown.c_str());
                everyDated = false;
                continue;
            }
            // The reading found is graded by the model itself, as the student's answer.
            window.setBoxText(model::Box::TimeReadout, timeShown[best]);
            const std::optional<model::Grade> grade = model.checkAnswer(window);
            if (!grade || model::ratingFor(grade->percentError) != model::Rating::Expert) {
                std::printf("%s: sample %s, answer %s is not graded Expert\n",
                            std::string(isotope.spokenName).c_str(), sampleShown.c_str(),
                            timeShown[best].c_str());
                everyDated = false;
            }
            tally.add(ratio, time, ratioWithoutControl + timeWithoutControl);
            all.add(ratio, time, ratioWithoutControl + timeWithoutControl);
        }
        tally.print(std::string(isotope.spokenName).c_str());
    }
    all.print("every isotope");
    const bool withinTarget = all.mean() <= target;
    std::printf("mean over every sample %.2f, target at most %.0f: %s\n", all.mean(), target,
                withinTarget ? "ok" : "MISSES");
    return everyDated && withinTarget ? 0 : 1;
}
