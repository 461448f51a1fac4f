/*
 * Hands a PDF to the default CUPS printer, or says why that cannot be done. Both public functions
 * begin with find_default(), which connects, picks the printer and asks for its state, so a check
 * beforehand and a failed print give the same words for the same trouble. Printing then creates a
 * job, starts a document, writes the data and finishes, in that order and over the same
 * connection.
 */
#include "platform/system/print_system.h"

#include "platform/base/error.h"

#include <cups/cups.h>

#include <memory>

namespace remicon {
namespace {

// Bounds the connecting alone, not the requests that follow on the connection.
constexpr int wait_ms = 5000;

struct Closer {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, Closer>;

// cupsGetNamedDest() gives a single destination, which is freed as an array of one.
struct DestFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFreer>;

// An option that the destination lacks comes back as a null pointer and turns into an empty
// string, which find_default() tests for.
QString option(const cups_dest_t& dest, const char* name) {
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

QString last_error() {
    return QString::fromUtf8(cupsLastErrorString());
}

/// The default printer as the print system has it now, or a throw saying why there is none to ask.
struct Default {
    // Owned here, so that it stays open for the job that is sent after the check and closes with
    // this object, also on a throw.
    Connection connection;
    QString name;
    // These starting values stand when the state request brings no answer: the job is then tried,
    // not refused on a guess.
    bool accepting = true;
    bool stopped = false;
    QString said; ///< Why, as the administrator or the print system gave it.
};

Default find_default(const QString& work) {
    Connection connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, wait_ms, nullptr));
    if (!connection)
        throw Error(Error::Device,
                    QString("인쇄 시스템(CUPS)이 돌고 있지 않습니다 (%1).").arg(QString::fromUtf8(cupsServer())), work);
    const Dest dest(cupsGetNamedDest(connection.get(), nullptr, nullptr));
    if (!dest) {
        // No destination can mean two things; the last CUPS error separates a print system that
        // could not be asked from one without a default printer.
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || cupsLastError() == IPP_STATUS_ERROR_INTERNAL)
            throw Error(Error::Device, "인쇄 시스템(CUPS)에 물을 수 없습니다: " + last_error(), work);
        throw Error(Error::Device, "기본 프린터가 없습니다.", work);
    }
    Default found{std::move(connection), QString::fromUtf8(dest->name)};
    // The list of printers does not always carry the printer's present state and its message.
    QByteArray uri = option(*dest, "printer-uri-supported").toUtf8();
    if (uri.isEmpty())
        uri = "ipp://localhost/printers/" + QByteArray(dest->name);
    // cupsDoRequest() frees the request, even when it fails; the response is this function's to
    // delete.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted), nullptr,
                  wanted);
    if (ipp_t* response = cupsDoRequest(found.connection.get(), request, "/")) {
        if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            found.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            found.accepting = ippGetBoolean(accepting, 0);
        // The text belongs to the response, so it is copied into a QString before ippDelete().
        if (ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            found.said = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return found;
}

// Shared by the check, the print call and the late refusal, so the wording is the same in all
// three.
QString refusing(const Default& found) {
    return QString("프린터 %1이(가) 인쇄 작업을 받지 않고 있습니다").arg(found.name) +
           (found.said.isEmpty() ? QString(".") : ": " + found.said + ".");
}

QString waiting_of(const Default& found) {
    if (!found.stopped)
        return {};
    return QString("프린터 %1이(가) 멈춰 있어 인쇄가 대기 중입니다%2. 프린터를 다시 시작해야 나옵니다.")
        .arg(found.name, found.said.isEmpty() ? QString() : " (" + found.said + ")");
}

/// The paper as the print system names it, so that a printer with other paper in its tray does not scale the page.
QByteArray media_of(double width_mm, double height_mm) {
    // Paper is looked up with its short side first: a page of 297 by 210 asks for the same paper
    // as one of 210 by 297.
    const double narrow = std::min(width_mm, height_mm), tall = std::max(width_mm, height_mm);
    // The lookup takes hundredths of a millimetre, reached through points: 210 mm is about 595.28
    // points, which becomes 21000.
    if (pwg_media_t* known = pwgMediaForSize(PWG_FROM_POINTS(narrow * 72 / 25.4), PWG_FROM_POINTS(tall * 72 / 25.4)))
        return known->pwg;
    // Sizes without a standard name are rounded to whole millimetres, so 100.4 by 150 gives
    // Custom.100x150mm.
    return QString("Custom.%1x%2mm").arg(narrow, 0, 'f', 0).arg(tall, 0, 'f', 0).toLatin1();
}

} // namespace

PrintJob print_on_default_printer(const QByteArray& pdf, const QString& title, double width_mm, double height_mm) {
    const QString work = title + " 인쇄";
    const Default found = find_default(work);
    if (!found.accepting)
        throw Error(Error::Device, refusing(found), work);
    // Named variables keep these bytes alive for all the calls below, which take bare pointers
    // into them.
    const QByteArray name = found.name.toUtf8(), title_bytes = title.toUtf8(), media = media_of(width_mm, height_mm);
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", media.constData(), 0, &options);
    http_t* http = found.connection.get();
    const int job = cupsCreateJob(http, name.constData(), title_bytes.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0) {
        // The printer may have stopped accepting since find_default() asked, so this refusal gets
        // the same message as the earlier one.
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            throw Error(Error::Device, refusing(found), work);
        throw Error(Error::Device,
                    QString("프린터 %1이(가) 인쇄 작업을 받지 않았습니다: %2").arg(found.name, last_error()), work);
    }
    bool sent = cupsStartDocument(http, name.constData(), job, title_bytes.constData(), CUPS_FORMAT_PDF, 1) ==
                    HTTP_STATUS_CONTINUE &&
                cupsWriteRequestData(http, pdf.constData(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Finishing stands on the left of && so that it runs even after a failed start or write; the
    // other way round, a failure would skip it.
    sent = cupsFinishDocument(http, name.constData()) == IPP_STATUS_OK && sent;
    if (!sent) {
        // The job already exists by now, so without a cancel it would be left in the queue without
        // its complete document.
        cupsCancelJob2(http, name.constData(), job, 0);
        throw Error(Error::Device,
                    QString("프린터 %1에 인쇄 작업을 보내지 못했습니다: %2").arg(found.name, last_error()), work);
    }
    // A stopped printer is no failure here: the job is queued, and the second field tells the
    // caller why nothing comes out yet.
    return {found.name, waiting_of(found)};
}

QString default_printer_trouble() {
    try {
        // The step is left empty because only the message of the error is used.
        const Default found = find_default({});
        return found.accepting ? QString() : refusing(found);
    } catch (const Error& error) {
        return error.message();
    }
}

} // namespace remicon
