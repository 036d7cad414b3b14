/*
 * Writes fixture records through the program's record file, either from ready-made records or from
 * name-to-text tables checked against a layout.
 */
#include "recordfixtures.h"

namespace fixtures {

bool appendTo(const QString &path, const std::vector<rec::Record> &records) {
    // An empty list writes nothing, not even a new file, and still counts as success.
    if (records.empty())
        return true;
    // The first record's layout is used for the whole file.
    rec::RecordFile f(path, records.front().layout());
    if (!f.open())
        return false;
    for (const rec::Record &r : records)
        if (!f.append(r))
            return false;
    return f.close();
}

}  // namespace fixtures

bool appendRecords(const QString &path, const rec::Layout &layout,
                   const std::vector<QHash<QString, QString>> &records) {
    std::vector<rec::Record> out;
    for (const auto &fields : records) {
        rec::Record r(layout);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // An unknown name fails the whole call before anything is written, because the file is
            // written only after every record is built.
            if (layout.indexOf(it.key()) < 0)
                return false;
            r.set(it.key(), it.value());
        }
        out.push_back(r);
    }
    return fixtures::appendTo(path, out);
}
