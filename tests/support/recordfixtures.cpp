#include "recordfixtures.h"

#include "archive/recordfile.h"

bool appendRecords(const QString &path, const rec::Layout &layout, const std::vector<QHash<QString, QString>> &records) {
    rec::RecordFile f(path, layout);
    if (!f.open())
        return false;
    for (const auto &fields : records) {
        rec::Record r(layout);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (layout.indexOf(it.key()) < 0)
                return false;
            r.set(it.key(), it.value());
        }
        if (!f.append(r))
            return false;
    }
    return f.close();
}
