#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <zip.h>

namespace lumeport {

namespace {

QString failure(const QString& path, const QString& cause) {
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), cause);
}

QString openFailure(const QString& path, int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString cause = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return failure(path, cause);
}

// Adds one file; the archive owns the source from then on, or it is freed here.
bool add(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* source =
        zip_source_file(archive, QFile::encodeName(entry.file).constData(), 0, 0);
    if (!source) return false;
    const zip_int64_t index =
        zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, zip_uint64_t(index),
                                    entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
}

} // namespace

QString WriteZipArchive(const QString& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) return openFailure(path, code);
    for (const ZipEntry& entry : entries) {
        if (!add(archive, entry)) {
            const QString problem = failure(path, QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return problem;
        }
    }
    // The files are read and the archive written only now.
    if (zip_close(archive) != 0) {
        const QString problem = failure(path, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        QFile::remove(path);
        return problem;
    }
    return {};
}

} // namespace lumeport
