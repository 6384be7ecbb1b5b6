// How a job stands at the print server once it was handed over, from the states and
// reasons a server reports: whole (it prints, or printed), not yet (its document still
// coming in, or held), or lost (it never prints). Each standing leads the print action to
// say nothing, to wait and ask again, or to tell the user once that the job did not print.
#include "QueueJob.h"

#include <gtest/gtest.h>

namespace {

using ChangePresentation1::JobStanding;
using ChangePresentation1::JobStatus;
using ChangePresentation1::StandingOf;

// IPP job states (RFC 8011, 5.3.7).
constexpr int kPending = 3, kHeld = 4, kProcessing = 5, kStopped = 6, kCanceled = 7, kAborted = 8,
              kCompleted = 9;

TEST(JobStanding, EveryStateTheServerReportsLeadsToPrintedOrToOneTrueMessage) {
    struct Row {
        const char* name;
        JobStatus status;
        bool handedOver;
        JobStanding standing;
    };
    const auto status = [](int state, QStringList reasons, int documents, bool found = true) {
        JobStatus s;
        s.found = found;
        s.state = state;
        s.reasons = std::move(reasons);
        s.documents = documents;
        return s;
    };
    const Row rows[] = {
        {"pending with its document", status(kPending, {QStringLiteral("none")}, 1), true,
         JobStanding::Whole},
        {"printing", status(kProcessing, {QStringLiteral("job-printing")}, 1), true, JobStanding::Whole},
        {"printed", status(kCompleted, {QStringLiteral("job-completed-successfully")}, 1), true,
         JobStanding::Whole},
        {"waiting at a stopped queue", status(kStopped, {QStringLiteral("printer-stopped")}, 1), true,
         JobStanding::Whole},
        {"pending, the server not saying how many documents", status(kPending, {}, -1), true,
         JobStanding::Whole},
        {"its document still coming in", status(kHeld, {QStringLiteral("job-incoming")}, 0), false,
         JobStanding::NotYet},
        {"its document still coming in once the program sent it all",
         status(kPending, {QStringLiteral("job-incoming")}, 0), true, JobStanding::NotYet},
        {"held without its document while it is sent", status(kHeld, {QStringLiteral("none")}, 0), false,
         JobStanding::NotYet},
        // A server restarted mid-job keeps the job, held, without its document, until it
        // aborts it ("no files") a quarter of an hour later.
        {"held without its document after the hand-over", status(kHeld, {QStringLiteral("none")}, 0), true,
         JobStanding::Lost},
        {"pending without its document after the hand-over", status(kPending, {}, 0), true,
         JobStanding::Lost},
        // A school that holds every job until it is released at the printer, or a hold the
        // user chose: it prints on release.
        {"held with its document", status(kHeld, {QStringLiteral("job-hold-until-specified")}, 1), true,
         JobStanding::Whole},
        {"held without its document, by a hold of its own",
         status(kHeld, {QStringLiteral("job-hold-until-specified")}, 0), true, JobStanding::Lost},
        {"cancelled", status(kCanceled, {QStringLiteral("job-canceled-by-user")}, 1), true,
         JobStanding::Lost},
        {"aborted for having no files", status(kAborted, {QStringLiteral("aborted-by-system")}, 0), true,
         JobStanding::Lost},
        {"aborted while coming in", status(kAborted, {QStringLiteral("job-incoming")}, 0), false,
         JobStanding::Lost},
        {"unknown to the server", status(0, {}, -1, false), true, JobStanding::Lost},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StandingOf(row.status, row.handedOver), row.standing);
    }
}

} // namespace
