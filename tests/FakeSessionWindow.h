/*
 * Stands in for the session window in model tests: each setter or drawing call of the dating
 * procedures lands in a public member, and each getter answers from members the test fills
 * beforehand, so a test arranges column, isotope and boxes, runs a procedure, then reads the
 * boxes, points, failures and answer problems.
 */
#pragma once

#include "model/SessionWindow.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A session window without widgets: records what the dating procedures show on it.
class FakeSessionWindow final : public radovezu::model::SessionWindow {
public:
    struct Point {
        float x;
        float y;
    };

    using Isotope = radovezu::model::Isotope;

    explicit FakeSessionWindow(radovezu::model::Column column,
                               Isotope::Id selected = Isotope::Iodine131)
        : column(column)
        , selected(selected)
    {
    }

    radovezu::model::Column isotopeColumn() const override { return column; }
    const Isotope *selectedIsotope() const override
    {
        // std::nullopt as the selection makes this null, as when no isotope is chosen.
        return selected ? &radovezu::model::isotope(*selected) : nullptr;
    }
    void setTimeAxisCaption(std::string_view text) override { axisCaption = text; }
    std::string boxText(radovezu::model::Box box) const override
    {
        // A box never set reads as an empty string.
        const auto it = boxes.find(box);
        return it == boxes.end() ? std::string() : it->second;
    }
    void setBoxText(radovezu::model::Box box, std::string_view text) override
    {
        // A later text replaces the earlier one.
        boxes[box] = std::string(text);
    }
    void drawCurvePoint(float x, float y) override { points.push_back({x, y}); }
    void showCurveFileError(const radovezu::model::CurveFileError &error) override
    {
        failures.push_back(error);
    }
    void showAnswerProblem(radovezu::model::AnswerProblem problem) override
    {
        answerProblems.push_back(problem);
    }

    radovezu::model::Column column;
    std::optional<Isotope::Id> selected;
    // The starting caption lets a test see whether a procedure changed it.
    std::string axisCaption = "Time (days)";
    std::map<radovezu::model::Box, std::string> boxes;
    // Points are kept in the order they were drawn.
    std::vector<Point> points;
    std::vector<radovezu::model::CurveFileError> failures;
    std::vector<radovezu::model::AnswerProblem> answerProblems;
};
