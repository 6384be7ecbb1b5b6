#include "PrintQueue.h"

#include <cups/cups.h>

namespace ChangePresentation1 {

namespace {

// Statuses below this are successes of one kind or another (RFC 8011, 4.1.6).
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString lastReason() {
    const char* text = cupsLastErrorString();
    return text && *text ? QString::fromUtf8(text) : QStringLiteral("the print system refused the request");
}

} // namespace

std::optional<QString> QueueRefusal(const QString& queue) {
    // Jobs go to the queue without its instance, as Qt sends them.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
    if (name.isEmpty()) return QStringLiteral("no print queue was chosen");
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-is-accepting-jobs");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::optional<QString> refusal;
    if (!response || failed(cupsLastError())) {
        refusal = lastReason();
    } else {
        ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        if (accepting && !ippGetBoolean(accepting, 0))
            refusal = QStringLiteral("the print queue is not accepting jobs");
    }
    ippDelete(response);
    return refusal;
}

std::optional<QString> SubmissionRefusal() {
    if (failed(cupsLastError())) return lastReason();
    return std::nullopt;
}

} // namespace ChangePresentation1
