/*
 * Describes each data file's record as a table of groups in file order. RecordType turns each
 * table into a Layout built once per type, and into a compile-time size and field lookup. A field
 * of width n takes n + 1 bytes, so offsets follow purely from order and a record's size is its
 * widths plus one byte per field. The static_asserts at the end pin every size and field count, so
 * an edit that would change the bytes of existing files stops the build. Most types use
 * length-prefixed texts; the course and training types use zero-terminated ones.
 */
#pragma once
#include "recordlayout.h"

// The record types of the data files, field by field in file order.
namespace rec {

// Members, "Iscritti.vlm".
struct TSchedaIscritto : RecordType<TSchedaIscritto> {
    // The name Layout keeps as its typeName; layout() builds the Layout from this and kFields on
    // first call and then hands out that same object.
    static constexpr std::string_view kName = "TSchedaIscritto";
    // Order is the file format: Tesserato starts at byte 0 and takes 51 bytes, so Attivita starts
    // at 51. There are 48 single fields, and the File and Desc runs of three add six more (File01
    // to Desc03), making the 54 the assert below expects. Each run of three 250-wide fields takes
    // 753 bytes.
    static constexpr Group kFields[] = {
        text("Tesserato", 50),
        text("Attivita", 50),
        text("NumTessera", 50),
        text("DataRil", 10),
        text("DataScade", 10),
        text("DataNasc", 10),
        text("ComuneNasc", 50),
        text("ProvNasc", 2),
        text("Sesso", 1),
        text("ComuneRes", 50),
        text("ProvRes", 2),
        text("CapRes", 5),
        text("IndirizzoRes", 50),
        text("Preavviso", 3),
        text("Documento", 250),
        text("TelCasa", 30),
        text("TelUff", 30),
        text("TelCel", 30),
        text("Fax", 30),
        text("Recapito", 50),
        text("Email", 50),
        text("CodFisc", 16),
        text("PartitaIva", 11),
        text("Professione", 50),
        text("Pagamenti", 250),
        text("Note", 250),
        text("Taglia", 50),
        text("Girovita", 30),
        text("Fianchi", 30),
        text("Frequenza", 50),
        text("Torace", 30),
        text("Addome", 30),
        text("Acutezza", 50),
        text("Braccio", 30),
        text("Avambraccio", 30),
        text("Patologie", 250),
        text("Polso", 30),
        text("Coscia", 30),
        text("Medico", 250),
        text("Polpaccio", 30),
        text("Gruppo", 30),
        text("Terapie", 250),
        text("Raccomandazioni", 250),
        text("Dieta", 250),
        text("Peso", 8),
        text("Statura", 8),
        text("Imc", 8),
        flag("Annullata"),
        texts("File", 250, 3),
        texts("Desc", 250, 3),
    };
};

// Subscriptions, year + ".abb".
struct TSchedaAbbonamento : RecordType<TSchedaAbbonamento> {
    static constexpr std::string_view kName = "TSchedaAbbonamento";
    // These are 21 length-prefixed fields in 955 bytes. Swapping two fields of the same width
    // keeps both numbers, so the assert still passes while existing files would be read into the
    // wrong fields.
    static constexpr Group kFields[] = {
        text("NumRic", 30),      text("Data", 10),     text("GiornoRit", 2),   text("MeseRit", 10),
        text("AnnoRit", 4),      text("DataRit", 10),  text("GiornoRic", 2),   text("MeseRic", 10),
        text("AnnoRic", 4),      text("DataRic", 10),  text("Importo", 12),    text("Descrizione", 120),
        text("Ingressi", 4),     text("Tutore", 250),  text("Ricevuta", 120),  text("Tesserato", 50),
        text("CodFisc", 16),     text("Recapito", 50), text("NumTessera", 50), text("Email", 50),
        text("Incaricato", 120),
    };
};

// Gym entries, year + ".ing".
struct TSchedaIngresso : RecordType<TSchedaIngresso> {
    static constexpr std::string_view kName = "TSchedaIngresso";
    // These fields are written through encodeText, so every value is stored trimmed and cut at its
    // width: OraRit keeps at most 5 characters, and longer input is cut, not refused.
    static constexpr Group kFields[] = {
        text("GiornoRit", 2),    text("MeseRit", 10),       text("AnnoRit", 4),    text("DataRit", 10),
        text("OreRit", 2),       text("MinutiRit", 2),      text("OraRit", 5),     text("Attivita", 250),
        text("Ingressi", 4),     text("Attrezzature", 250), text("Tesserato", 50), text("CodFisc", 16),
        text("Recapito", 50),    text("NumTessera", 50),    text("Email", 50),     text("Note", 250),
        text("Incaricato", 120),
    };
};

// Deadlines and appointments, year + ".sca".
struct TSchedaScadenza : RecordType<TSchedaScadenza> {
    static constexpr std::string_view kName = "TSchedaScadenza";
    // The two flags at the end have width 2, so each takes three bytes: a length byte, then "Sì"
    // or "No" in Windows-1252, where ì is a single byte.
    static constexpr Group kFields[] = {
        text("Giorno", 2),       text("Mese", 10),         text("Anno", 4),        text("Data", 10),
        text("OreApp", 2),       text("MinutiApp", 2),     text("Ora", 5),         text("Avviso", 3),
        text("Pagatore", 50),    text("CodFisc", 16),      text("NumTessera", 50), text("Carica", 50),
        text("TelCel", 30),      text("Recapito", 50),     text("Anticipi", 120),  text("Complessivo", 50),
        text("Rateazione", 120), text("Beneficiario", 50), text("Dettagli", 250),  text("Officina", 150),
        text("Costo", 15),       text("Contatto", 50),     text("Note", 250),      flag("DaConfermare"),
        flag("Effettuata"),
    };
};

// Instructors, "Istruttori.vlm".
struct TSchedaIstruttore : RecordType<TSchedaIstruttore> {
    static constexpr std::string_view kName = "TSchedaIstruttore";
    // There are 45 single fields plus the File and Desc runs of three, making 51 fields. Iban
    // holds 27 characters and CodFisc 16; encodeText cuts anything longer at the width without any
    // error.
    static constexpr Group kFields[] = {
        text("Cognome", 50),     text("Nome", 50),        text("CodFisc", 16),    text("Sesso", 1),
        text("DataNasc", 10),    text("ComuneNasc", 50),  text("ProvNasc", 2),    text("Iva", 11),
        text("Indirizzo", 50),   text("Cap", 5),          text("ComuneRes", 50),  text("ProvRes", 2),
        text("Stato", 50),       text("Familiari", 250),  text("Recapito", 50),   text("TelCasa", 50),
        text("TelCel", 50),      text("TelUff", 50),      text("Fax", 50),        text("Email", 50),
        text("Qualifiche", 250), text("Professione", 50), text("Iban", 27),       text("Intestatario", 50),
        text("Banca", 50),       text("Carta", 50),       text("ScadeCarta", 10), text("Prodotti", 250),
        text("Pagamento", 120),  text("Note", 250),       text("TipoDoc", 50),    text("NumDoc", 50),
        text("EnteRil", 50),     text("DataRil", 10),     text("DataSca", 10),    text("Codice", 30),
        text("Categoria", 50),   text("Zona", 50),        text("Acquisto", 50),   text("Decorrenza", 10),
        text("Scadenza", 10),    text("Preavviso", 3),    text("Totale", 15),     text("Frazionamento", 50),
        text("Rata", 50),        texts("File", 250, 3),   texts("Desc", 250, 3),
    };
};

// Organised courses, year + ".cor".
struct TSchedaCorso : RecordType<TSchedaCorso> {
    static constexpr std::string_view kName = "TSchedaCorso";
    // Every field here is zero-terminated and stored as given, so spaces around the long texts
    // survive a save and load. Only the File and Desc runs are trimmed when read. The three
    // 4000-wide fields alone take 3 × 4001 = 12003 of the 17285 bytes.
    static constexpr Group kFields[] = {
        ztext("Corso", 120),
        ztext("Tipologia", 50),
        ztext("Finalita", 120),
        ztext("Livello", 50),
        ztext("Data", 10),
        ztext("DataFine", 10),
        ztext("Orario", 2000),
        ztext("Requisiti", 1000),
        ztext("Lezioni", 4),
        ztext("Responsabile", 120),
        ztext("Frequentatori", 4000),
        ztext("TotFrequentatori", 4),
        ztext("Quota", 12),
        ztext("TotIncassato", 12),
        ztext("Istruttori", 250),
        ztext("Esercizi", 4000),
        ztext("Attrezzi", 4000),
        ztextsTrimmed("File", 250, 3),
        ztextsTrimmed("Desc", 250, 3),
    };
};

// Training sheets, year + ".all".
struct TSchedaAllenamento : RecordType<TSchedaAllenamento> {
    static constexpr std::string_view kName = "TSchedaAllenamento";
    // The twelve zflag fields are ZText of width 2 with no trim on read: "Sì" or "No" followed by
    // a 0 byte, read back exactly as stored. The _Fine fields are separate single fields, found
    // only by their full name.
    static constexpr Group kFields[] = {
        ztext("Allenamento", 120),
        ztext("Tipologia", 50),
        ztext("Finalita", 120),
        ztext("Livello", 50),
        ztext("Data", 10),
        ztext("DataFine", 10),
        ztext("Dieta", 2000),
        ztext("Istruttore", 120),
        zflag("Addominali"),
        zflag("Adduttori"),
        zflag("Bicipiti"),
        zflag("Femorali"),
        zflag("Dorsali"),
        zflag("Glutei"),
        zflag("Pettorali"),
        zflag("Polpacci"),
        zflag("Quadricipiti"),
        zflag("Spalle"),
        zflag("Trapezio"),
        zflag("Tricipiti"),
        ztext("Muscoli", 250),
        ztext("Tesserato", 50),
        ztext("CodFisc", 16),
        ztext("Recapito", 50),
        ztext("Email", 50),
        ztext("NumTessera", 50),
        ztext("Peso", 8),
        ztext("Girovita", 30),
        ztext("Fianchi", 30),
        ztext("Torace", 30),
        ztext("Addome", 30),
        ztext("Peso_Fine", 8),
        ztext("Girovita_Fine", 30),
        ztext("Fianchi_Fine", 30),
        ztext("Torace_Fine", 30),
        ztext("Addome_Fine", 30),
        ztext("Risultati", 250),
        ztext("Riscaldamento", 2000),
        ztext("Esercizi", 4000),
        ztext("Stretching", 2000),
        ztext("Durata", 50),
        ztext("Tempo", 50),
        ztext("Frequenza", 50),
        ztextsTrimmed("File", 250, 3),
        ztextsTrimmed("Desc", 250, 3),
    };
};

// Price list, "Magazzino.vlm".
struct TSchedaServizio : RecordType<TSchedaServizio> {
    static constexpr std::string_view kName = "TSchedaServizio";
    // Giacenza, Sottoscorta, Costo and Valore are texts of 15 characters, stored and cut like any
    // other text field.
    static constexpr Group kFields[] = {
        text("Descrizione", 55),   text("Prezzo", 10),     text("Tipologia", 50),   text("Tempi", 250),
        text("Supplementi", 250),  text("Personale", 250), text("Note", 250),       text("Marca", 50),
        text("Collocazione", 120), text("Giacenza", 15),   text("Sottoscorta", 15), text("Costo", 15),
        text("Valore", 15),        text("Fornitore", 250), text("Ordine", 250),     texts("File", 250, 3),
        texts("Desc", 250, 3),
    };
};

// Quotes (year + ".pre") and receipts (year + ".ric").
struct TSchedaDocumento : RecordType<TSchedaDocumento> {
    static constexpr std::string_view kName = "TSchedaDocumento";
    // Sets the count of both the Desc and Prezzo runs. It therefore fixes the record size and the
    // range field("Desc", i) accepts while compiling, 1 to 30.
    static constexpr int kLines = 30;
    static constexpr Group kFields[] = {
        text("NumRic", 30),          text("Data", 20),
        text("Ditta", 50),           text("ViaDitta", 50),
        text("CapDitta", 12),        text("CittaDitta", 50),
        text("ProvDitta", 2),        text("IvaDitta", 30),
        text("CodFiscDitta", 30),    texts("Libero", 50, 2),
        text("Cliente", 50),         text("ViaCliente", 50),
        text("CapCliente", 12),      text("CittaCliente", 50),
        text("ProvCliente", 2),      text("IvaCliente", 30),
        text("CodFiscCliente", 30),  text("Riferimenti", 50),
        text("Pagamento", 50),       text("Banca", 50),
        text("Note", 250),           texts("Desc", 55, kLines),
        texts("Prezzo", 10, kLines), text("TotCorrispettivi", 10),
        text("Acconti", 10),         text("Tassa", 10),
        text("Totale", 10),          flag("Saldata"),
    };
};

// Each line pins one type's byte size and field count. For TSchedaIscritto the 54 widths sum to
// 4616, and one length byte per field brings that to 4670.
static_assert(TSchedaIscritto::size() == 4670 && fieldCount(TSchedaIscritto::kFields) == 54);
static_assert(TSchedaAbbonamento::size() == 955 && fieldCount(TSchedaAbbonamento::kFields) == 21);
static_assert(TSchedaIngresso::size() == 1142 && fieldCount(TSchedaIngresso::kFields) == 17);
static_assert(TSchedaScadenza::size() == 1368 && fieldCount(TSchedaScadenza::kFields) == 25);
static_assert(TSchedaIstruttore::size() == 4043 && fieldCount(TSchedaIstruttore::kFields) == 51);
// This is the largest record, so each record in such a file starts 17285 bytes after the one
// before it.
static_assert(TSchedaCorso::size() == 17285 && fieldCount(TSchedaCorso::kFields) == 23);
static_assert(TSchedaAllenamento::size() == 13175 && fieldCount(TSchedaAllenamento::kFields) == 49);
static_assert(TSchedaServizio::size() == 3366 && fieldCount(TSchedaServizio::kFields) == 21);
// Last type in the file; a new record type needs its own line here before its layout is trusted to
// match its files.
static_assert(TSchedaDocumento::size() == 3077 && fieldCount(TSchedaDocumento::kFields) == 87);

}  // namespace rec
