<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>DeviceInfo</name>
    <message>
        <source>model %1</source>
        <translation>modello %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n. di serie %1</translation>
    </message>
    <message>
        <source>safety %1</source>
        <translation>norma di sicurezza %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>No answer from slave %1 at %2 baud. Check the slave address, the baud rate and the A/B wiring.</source>
        <translation>Nessuna risposta dallo slave %1 a %2 baud. Controllare l&apos;indirizzo slave, il baud rate e il cablaggio A/B.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Ask your administrator for access to it, then log out and log in again.</source>
        <translation>Accesso negato a %1. Chiedere l&apos;accesso all&apos;amministratore, poi uscire e rientrare nella sessione.</translation>
    </message>
    <message>
        <source>Permission denied on %1: only root may open it. Unplug the adapter and plug it in again, or ask your administrator for access.</source>
        <translation>Accesso negato a %1: solo root può aprirla. Scollegare e ricollegare l&apos;adattatore, oppure chiedere l&apos;accesso all&apos;amministratore.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Accesso negato a %1. Aggiungere l&apos;utente al gruppo %2 (sudo usermod -aG %2 $USER), poi uscire e rientrare nella sessione.</translation>
    </message>
    <message>
        <source>%1 is not there any more. Plug the adapter in and press Refresh.</source>
        <translation>%1 non è più presente. Collegare l&apos;adattatore e premere «Aggiorna».</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in and check the port&apos;s name.</source>
        <translation>%1 non è presente. Collegare l&apos;adattatore e controllare il nome della porta.</translation>
    </message>
    <message>
        <source>Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination.</source>
        <translation>Risposta illeggibile (CRC errato). Baud rate sbagliato, oppure linea disturbata senza terminazione.</translation>
    </message>
    <message>
        <source>Unexpected reply from slave %1. Check that no other device uses this address and that only one master is on the line.</source>
        <translation>Risposta inattesa dallo slave %1. Controllare che nessun altro dispositivo usi questo indirizzo e che sulla linea ci sia un solo master.</translation>
    </message>
    <message>
        <source>Adapter unplugged. Disconnected.</source>
        <translation>Adattatore scollegato. Disconnesso.</translation>
    </message>
    <message>
        <source>%1. Check the connection settings.</source>
        <translation>%1. Controllare le impostazioni di connessione.</translation>
    </message>
    <message>
        <source>Link to %1 failed: %2. Disconnected.</source>
        <translation>Collegamento su %1 non riuscito: %2. Disconnesso.</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 è in uso da un altro programma</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: unknown error</source>
        <translation>Impossibile aprire %1 a %2 baud: errore sconosciuto</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: %3</source>
        <translation>Impossibile aprire %1 a %2 baud: %3</translation>
    </message>
    <message>
        <source>Exception %1 (%2) from slave %3 at %4</source>
        <translation>Eccezione %1 (%2) dallo slave %3 a %4</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes what it sends; echo removed</source>
        <translation>Connesso a %1 a %2 baud, slave %3 (G%4); l&apos;adattatore rimanda ciò che invia; eco rimossa</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4)</source>
        <translation>Connesso a %1 a %2 baud, slave %3 (G%4)</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2 in %3 s…</source>
        <translation>Riconnessione a %1 baud, slave %2 tra %3 s…</translation>
    </message>
    <message>
        <source>No serial port found. Plug in the RS-485 adapter; the list updates by itself.</source>
        <translation>Nessuna porta seriale trovata. Collegare l&apos;adattatore RS-485; l&apos;elenco si aggiorna da solo.</translation>
    </message>
    <message>
        <source>No serial port found. Plug the adapter in and press Refresh.</source>
        <translation>Nessuna porta seriale trovata. Collegare l&apos;adattatore e premere «Aggiorna».</translation>
    </message>
    <message>
        <source>Slave address &apos;%1&apos; is not a number from %2 to %3. Enter the inverter&apos;s Modbus address.</source>
        <translation>L&apos;indirizzo slave «%1» non è un numero da %2 a %3. Inserire l&apos;indirizzo Modbus dell&apos;inverter.</translation>
    </message>
    <message>
        <source>Connecting to %1 at %2 baud, slave %3…</source>
        <translation>Connessione a %1 a %2 baud, slave %3…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Disconnesso.</translation>
    </message>
    <message>
        <source>Slave %1 rejected the new slave address and baud rate; it keeps its current ones.</source>
        <translation>Lo slave %1 ha rifiutato il nuovo indirizzo slave e il nuovo baud rate; mantiene quelli attuali.</translation>
    </message>
    <message>
        <source>Slave %1 did not switch to G%2 (%3). Disconnected.</source>
        <translation>Lo slave %1 non è passato a G%2 (%3). Disconnesso.</translation>
    </message>
    <message>
        <source>Switched the inverter to G4. Disconnected; this window works with G3 only.</source>
        <translation>Inverter passato a G4. Disconnesso; questa finestra funziona solo con G3.</translation>
    </message>
    <message>
        <source>The exchange with slave %1 was cut short: %2.</source>
        <translation>Lo scambio con lo slave %1 è stato interrotto: %2.</translation>
    </message>
    <message>
        <source>The write to slave %1 was cut short: %2.</source>
        <translation>La scrittura verso lo slave %1 è stata interrotta: %2.</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>eccezione %1: %2</translation>
    </message>
    <message>
        <source>Slave %1 stopped answering. Check that the inverter is on and the cable is plugged in, then press Connect.</source>
        <translation>Lo slave %1 non risponde più. Controllare che l&apos;inverter sia acceso e il cavo collegato, poi premere Connetti.</translation>
    </message>
    <message>
        <source>The gateway&apos;s name in %1 does not resolve. Check the name, or type the gateway&apos;s IP address.</source>
        <translation>Il nome del gateway in %1 non si risolve. Controllare il nome o digitare l&apos;indirizzo IP del gateway.</translation>
    </message>
    <message>
        <source>Cannot reach the gateway at %1 (%2). Check its address and port, that it is on, and that this PC is on its network.</source>
        <translation>Impossibile raggiungere il gateway %1 (%2). Controllare indirizzo e porta, che sia acceso e che questo PC sia nella sua rete.</translation>
    </message>
    <message>
        <source>The network connection to %1 was lost. Check the network and the gateway, then connect again.</source>
        <translation>La connessione di rete a %1 è stata persa. Controllare la rete e il gateway, poi riconnettersi.</translation>
    </message>
    <message>
        <source>The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC 2217 on its port, or use tcp:// and set its baud rate there.</source>
        <translation>Il gateway %1 risponde in Telnet ma non in RFC 2217. Attivare RFC 2217 sulla sua porta, oppure usare tcp:// e impostarvi il baud rate.</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>&apos;%1&apos; is no date; type it as YYYY-MM-DD.</source>
        <translation>«%1» non è una data; inserirla come YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>the year %1 is outside 2000 to 2099.</source>
        <translation>l&apos;anno %1 non è compreso tra 2000 e 2099.</translation>
    </message>
    <message>
        <source>the month %1 is outside 1 to 12.</source>
        <translation>il mese %1 non è compreso tra 1 e 12.</translation>
    </message>
    <message>
        <source>%1-%2 has no day %3.</source>
        <translation>%1-%2 non ha il giorno %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time; type it as hh:mm:ss.</source>
        <translation>«%1» non è un orario; inserirlo come hh:mm:ss.</translation>
    </message>
    <message>
        <source>%1 is outside 00:00:00 to 23:59:59.</source>
        <translation>%1 non è compreso tra 00:00:00 e 23:59:59.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a comma and a point; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>«%1» contiene una virgola e un punto; inserire il numero con un solo separatore decimale, ad es. 55,5 o 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than one comma; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>«%1» contiene più di una virgola; inserire il numero con un solo separatore decimale, ad es. 55,5 o 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be %2 or %3; type it without the comma, or with a point.</source>
        <translation>«%1» può significare %2 o %3; inserire il numero senza la virgola, o con un punto.</translation>
    </message>
    <message>
        <source>%1 is below the lowest address %2; type one from %3 to %4.</source>
        <translation>%1 è inferiore all&apos;indirizzo più basso, %2; inserirne uno da %3 a %4.</translation>
    </message>
    <message>
        <source>%1 is above the highest address %2; type one from %3 to %4.</source>
        <translation>%1 è superiore all&apos;indirizzo più alto, %2; inserirne uno da %3 a %4.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range; type one from %2.</source>
        <translation>«%1» è fuori intervallo; inserire un valore da %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number; type one from %2.</source>
        <translation>«%1» non è un numero; inserire un valore da %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number; type 0 to %2.</source>
        <translation>«%1» non è un numero intero; inserire da 0 a %2.</translation>
    </message>
    <message>
        <source>%1 does not fit a register; type 0 to %2.</source>
        <translation>%1 non entra in un registro; inserire da 0 a %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no country code; pick one, or type ccc-nnn with both from 0 to 255.</source>
        <translation>«%1» non è un codice paese; sceglierne uno, o inserire ccc-nnn, entrambi da 0 a 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no slave address; type one from 1 to 247.</source>
        <translation>«%1» non è un indirizzo slave; inserirne uno da 1 a 247.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no baud rate the inverter knows; choose one from the list.</source>
        <translation>«%1» non è un baud rate noto all&apos;inverter; sceglierne uno dall&apos;elenco.</translation>
    </message>
    <message>
        <source>this computer&apos;s clock is outside 2000 to 2099; type the date and the time.</source>
        <translation>l&apos;orologio di questo computer non è tra il 2000 e il 2099; inserire data e ora.</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock has not been read; type the date and the time, or press Read first.</source>
        <translation>l&apos;orologio dell&apos;inverter non è stato letto; inserire data e ora, o premere prima «Leggi».</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock reads an impossible date or time; type the date and the time.</source>
        <translation>l&apos;orologio dell&apos;inverter indica una data o un&apos;ora impossibile; inserire data e ora.</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; is too long for a value; type at most %2 characters.</source>
        <translation>&apos;%1…&apos; è troppo lungo per un valore; digitare al massimo %2 caratteri.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWindow</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Port: %1    Baudrate: %2    Slave: %3</source>
        <translation>Porta: %1    Baud rate: %2    Slave: %3</translation>
    </message>
    <message>
        <source>The main window&apos;s port, baud rate and slave address. Change them there.</source>
        <translation>Porta, baud rate e indirizzo slave della finestra principale. Modificarli lì.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <source>The .vexa image to send. Type or paste its path, or choose it with Browse…. It is checked when you press Start Update.</source>
        <translation>L&apos;immagine .vexa da inviare. Digitare o incollare il percorso, oppure sceglierla con «Sfoglia…». Viene verificata quando si preme «Avvia aggiornamento».</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Trasferimento rapido</translation>
    </message>
    <message>
        <source>Send each block as soon as the inverter confirms the one before, instead of after a fixed wait.
Much quicker on a good line. When a block goes unconfirmed the pace slows down by itself,
down to the standard pace. Leave it off if you are not sure.</source>
        <translation>Invia ogni blocco appena l&apos;inverter conferma il precedente, invece che dopo un&apos;attesa fissa.
Molto più veloce su una linea buona. Se un blocco non viene confermato, il ritmo rallenta da solo,
fino al ritmo standard. Lasciare disattivato in caso di dubbio.</translation>
    </message>
    <message>
        <source>Firmware File  (.vexa)</source>
        <translation>File firmware  (.vexa)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>Checks the image and asks you to confirm before anything is sent to the inverter.</source>
        <translation>Verifica l&apos;immagine e chiede conferma prima di inviare qualsiasi cosa all&apos;inverter.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stops the transfer before its next block. Start the update again later: the inverter resumes where it stopped.</source>
        <translation>Interrompe il trasferimento prima del blocco successivo. Riavviare l&apos;aggiornamento più tardi: l&apos;inverter riprende da dove si era fermato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Seleziona file firmware</translation>
    </message>
    <message>
        <source>Firmware files (*.vexa);;All files (*.*)</source>
        <translation>File firmware (*.vexa);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>Please select a .vexa firmware file.</source>
        <translation>Selezionare un file firmware .vexa.</translation>
    </message>
    <message>
        <source>Image not usable</source>
        <translation>Immagine non utilizzabile</translation>
    </message>
    <message>
        <source>Start the update?</source>
        <translation>Avviare l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>Cancellation requested…</source>
        <translation>Annullamento richiesto…</translation>
    </message>
    <message>
        <source>Update running</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>A firmware update is running. Stop it and close?</source>
        <translation>È in corso un aggiornamento del firmware. Interromperlo e chiudere?</translation>
    </message>
    <message>
        <source>What to do: %1</source>
        <translation>Cosa fare: %1</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>Non riuscito al %p%</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>L&apos;aggiornamento del firmware non è riuscito.</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer again: asking for its identification every %1 s, for at most %2 s…</source>
        <translation>In attesa che l&apos;inverter risponda di nuovo: richiesta dell&apos;identificazione ogni %1 s, per al massimo %2 s…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer…</source>
        <translation>In attesa della risposta dell&apos;inverter…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer… %1 s</source>
        <translation>In attesa della risposta dell&apos;inverter… %1 s</translation>
    </message>
    <message>
        <source>The inverter answers again: %1</source>
        <translation>L&apos;inverter risponde di nuovo: %1</translation>
    </message>
    <message>
        <source>The inverter has not answered within %1 s. Check its power and the line.</source>
        <translation>L&apos;inverter non ha risposto entro %1 s. Controllare l&apos;alimentazione e la linea.</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>The update is done. To update again, close this window and use Update Firmware.</source>
        <translation>L&apos;aggiornamento è terminato. Per aggiornare di nuovo, chiudere questa finestra e usare «Aggiorna firmware».</translation>
    </message>
    <message>
        <source>Versions before → after:</source>
        <translation>Versioni prima → dopo:</translation>
    </message>
    <message>
        <source>The main window connects to the inverter again.</source>
        <translation>La finestra principale si ricollega all&apos;inverter.</translation>
    </message>
    <message>
        <source>Firmware update finished.</source>
        <translation>Aggiornamento del firmware terminato.</translation>
    </message>
    <message>
        <source>Cancelled at %p%</source>
        <translation>Annullato al %p%</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>The firmware update was cancelled.</source>
        <translation>L'aggiornamento del firmware è stato annullato.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Finished, versions differ</source>
        <translation>Finito, versioni diverse</translation>
    </message>
    <message>
        <source>Update finished with a warning</source>
        <translation>Aggiornamento terminato con un avviso</translation>
    </message>
    <message>
        <source>Firmware update finished, but the inverter does not run the image&apos;s versions.</source>
        <translation>L'aggiornamento del firmware è terminato, ma l'inverter non esegue le versioni dell'immagine.</translation>
    </message>
    <message>
        <source>The inverter has not answered yet. Check its power and the line; when you close this window, the main window tries to connect.</source>
        <translation>L'inverter non ha ancora risposto. Controllate l'alimentazione e la linea; quando chiudete questa finestra, la finestra principale tenta di connettersi.</translation>
    </message>
    <message>
        <source>The inverter restarted in Modbus G4. This application only works with G3. Switch it to G3 now? The main window then connects and reads it again.</source>
        <translation>L'inverter si è riavviato in Modbus G4. Questa applicazione funziona solo con G3. Passarlo a G3 ora? La finestra principale poi si connette e lo rilegge.</translation>
    </message>
    <message>
        <source>The main window switches the inverter to G3 and reads it again.</source>
        <translation>La finestra principale passa l'inverter a G3 e lo rilegge.</translation>
    </message>
    <message>
        <source>The inverter stays in G4. The main window connects to it again.</source>
        <translation>L'inverter resta in G4. La finestra principale si riconnette.</translation>
    </message>
</context>
<context>
    <name>ImageProblem</name>
    <message>
        <source>{} is no firmware image. Give a .vexa file.</source>
        <translation>{} non è un&apos;immagine firmware. Indicare un file .vexa.</translation>
    </message>
    <message>
        <source>Cannot find the image {}. Check the path.</source>
        <translation>Immagine {} non trovata. Controllare il percorso.</translation>
    </message>
    <message>
        <source>Cannot read the image {}. Check its permissions.</source>
        <translation>Impossibile leggere l&apos;immagine {}. Controllarne i permessi.</translation>
    </message>
    <message>
        <source>The image {} is empty. Take the file again.</source>
        <translation>L&apos;immagine {} è vuota. Procurarsi di nuovo il file.</translation>
    </message>
    <message>
        <source>The image {} is larger than the {} bytes an update can carry. Check that it is a firmware image.</source>
        <translation>L&apos;immagine {} supera i {} byte che un aggiornamento può trasportare. Verificare che sia un&apos;immagine firmware.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>From the next start the window follows the system&apos;s language.</source>
        <translation>Dal prossimo avvio la finestra segue la lingua del sistema.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Lingua scelta: %1. Vale dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>LogKind</name>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>frame out</source>
        <translation>inviato</translation>
    </message>
    <message>
        <source>frame in</source>
        <translation>ricevuto</translation>
    </message>
    <message>
        <source>echo</source>
        <translation>eco</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>traccia</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Open settings…</source>
        <translation>Apri impostazioni…</translation>
    </message>
    <message>
        <source>Save settings…</source>
        <translation>Salva impostazioni…</translation>
    </message>
    <message>
        <source>Service report…</source>
        <translation>Rapporto di intervento…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Imposta l’ora del PC</translation>
    </message>
    <message>
        <source>Update firmware…</source>
        <translation>Aggiorna firmware…</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Passa a G4</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>Commission…</source>
        <translation>Messa in servizio…</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Storico…</translation>
    </message>
    <message>
        <source>Sync history with server</source>
        <translation>Sincronizzare lo storico con il server</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About Lintaro</source>
        <translation>Informazioni su Lintaro</translation>
    </message>
    <message>
        <source>Lintaro guide</source>
        <translation>Guida di Lintaro</translation>
    </message>
    <message>
        <source>Lintaro %1
Configures grid-connected solar inverters over RS-485 (Modbus RTU) and updates their firmware.</source>
        <translation>Lintaro %1
Configura gli inverter solari connessi alla rete tramite RS-485 (Modbus RTU) e ne aggiorna il firmware.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Inverter</source>
        <translation>&amp;Inverter</translation>
    </message>
    <message>
        <source>&amp;Plant</source>
        <translation>I&amp;mpianto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Serial Port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Cerca…</translation>
    </message>
    <message>
        <source>Scan for inverters: ports, baud rates and slave addresses</source>
        <translation>Cercare gli inverter: porte, baud rate e indirizzi slave</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Connection baud rate</source>
        <translation>Baud rate della connessione</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Indirizzo slave</translation>
    </message>
    <message>
        <source>Connection slave address</source>
        <translation>Indirizzo slave della connessione</translation>
    </message>
    <message>
        <source>Port %1 is no longer listed. Plug the adapter back in.</source>
        <translation>La porta %1 non è più elencata. Ricollegare l&apos;adattatore.</translation>
    </message>
    <message>
        <source>1 changed row is not written to the inverter yet.</source>
        <translation>1 riga modificata non è ancora scritta nell&apos;inverter.</translation>
    </message>
    <message>
        <source>%1 changed rows are not written to the inverter yet.</source>
        <translation>%1 righe modificate non sono ancora scritte nell&apos;inverter.</translation>
    </message>
    <message>
        <source>Write them before closing?</source>
        <translation>Scriverle prima di chiudere?</translation>
    </message>
    <message>
        <source>Connect and write them, or close without writing.</source>
        <translation>Connettersi e scriverle, oppure chiudere senza scrivere.</translation>
    </message>
    <message>
        <source>Lintaro</source>
        <translation>Lintaro</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Messages and traffic on the line</source>
        <translation>Messaggi e traffico sulla linea</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>This application only works with Modbus G3, do you want to switch versions?</source>
        <translation>Questo programma funziona solo con Modbus G3. Cambiare versione?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>This application cannot be used in G4. Do you want to switch versions?
The connection will be closed.</source>
        <translation>Questo programma non può essere usato in G4. Cambiare versione?
La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Nessuna porta</translation>
    </message>
    <message>
        <source>Please select a serial port first.</source>
        <translation>Scegliere prima una porta seriale.</translation>
    </message>
    <message>
        <source>Invalid slave address</source>
        <translation>Indirizzo slave non valido</translation>
    </message>
    <message>
        <source>Please enter the slave address as a whole number.</source>
        <translation>Inserire l&apos;indirizzo slave come numero intero.</translation>
    </message>
    <message>
        <source>Invalid baud rate</source>
        <translation>Baud rate non valido</translation>
    </message>
    <message>
        <source>Please choose a baud rate from the list.</source>
        <translation>Scegliere un baud rate dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The firmware update failed. %1</source>
        <translation>L&apos;aggiornamento firmware non è riuscito. %1</translation>
    </message>
    <message>
        <source>No firmware update was run. Press Connect to connect again.</source>
        <translation>Nessun aggiornamento firmware eseguito. Premere Connetti per riconnettersi.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connesso: %1</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Passa a G4</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Register %1 (%2)</source>
        <translation>Registro %1 (%2)</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Imposta l’ora del PC</translation>
    </message>
    <message>
        <source>Puts this computer&apos;s date and time into the Date and Time rows; they are written with the next Write.</source>
        <translation>Inserisce data e ora di questo computer nelle righe Data e Ora; vengono scritte con la prossima scrittura.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>%1 as read</source>
        <translation>%1, valore letto</translation>
    </message>
    <message>
        <source>Changed: written with the next Write. Escape undoes it.</source>
        <translation>Modificato: viene scritto con la prossima scrittura. Esc lo annulla.</translation>
    </message>
    <message>
        <source>Write (%1)</source>
        <translation>Scrivi (%1)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was sent.</source>
        <translation>%1: %2 Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The slave address of the connection panel is no number. Nothing was sent.</source>
        <translation>L&apos;indirizzo slave della connessione non è un numero. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. The tool will reconnect with these settings.</source>
        <translation>L&apos;inverter passerà a %1 baud, slave %2. Il programma si riconnetterà con queste impostazioni.</translation>
    </message>
    <message>
        <source>Write cancelled: nothing was sent.</source>
        <translation>Scrittura annullata: non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2.</source>
        <translation>Riconnessione a %1 baud, slave %2.</translation>
    </message>
    <message>
        <source>Nothing to write: no row was changed.</source>
        <translation>Niente da scrivere: nessuna riga è stata modificata.</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Scrittura di %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>Scritto: %1.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2. Not written: %3. Check the values and write again.</source>
        <translation>Scritte %1 su %2. Non scritte: %3. Controllare i valori e scrivere di nuovo.</translation>
    </message>
    <message>
        <source>Lintaro settings (*.json);;All files (*)</source>
        <translation>Impostazioni Lintaro (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connect to the inverter first: the file holds its settings as read.</source>
        <translation>Connettersi prima all&apos;inverter: il file contiene le sue impostazioni lette.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Choose another folder.</source>
        <translation>Impossibile salvare le impostazioni in %1: %2. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Impostazioni salvate in %1.</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 rows could not be read and are left out.</source>
        <translation>Impostazioni salvate in %1; %2 righe non sono state lette e sono escluse.</translation>
    </message>
    <message>
        <source>Connect to the inverter first, then open the settings file.</source>
        <translation>Connettersi prima all&apos;inverter, poi aprire il file di impostazioni.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <source>Settings file refused</source>
        <translation>File di impostazioni rifiutato</translation>
    </message>
    <message>
        <source>%1 was saved %2. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 è stato salvato il %2. Spuntare le impostazioni da inserire nei campi di scrittura; Scrivi le invia.</translation>
    </message>
    <message>
        <source>%1 was saved %2 from %3. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 è stato salvato il %2 da %3. Spuntare le impostazioni da inserire nei campi di scrittura; Scrivi le invia.</translation>
    </message>
    <message>
        <source>No settings taken from the file.</source>
        <translation>Nessuna impostazione presa dal file.</translation>
    </message>
    <message>
        <source>%1 settings from %2 are in the write fields. Press Write to send them.</source>
        <translation>%1 impostazioni da %2 sono nei campi di scrittura. Premere Scrivi per inviarle.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapporto di intervento</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The service report could not be written to %1: %2. Choose another folder.</source>
        <translation>Impossibile scrivere il rapporto di intervento in %1: %2. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>Rapporto non scritto</translation>
    </message>
    <message>
        <source>Service report saved to %1.</source>
        <translation>Rapporto di intervento salvato in %1.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>New RS-485 settings</source>
        <translation>Nuove impostazioni RS-485</translation>
    </message>
    <message>
        <source>Write and reconnect</source>
        <translation>Scrivi e riconnetti</translation>
    </message>
    <message>
        <source>Changes not written</source>
        <translation>Modifiche non scritte</translation>
    </message>
    <message>
        <source>Write, then close</source>
        <translation>Scrivi, poi chiudi</translation>
    </message>
    <message>
        <source>Close without writing</source>
        <translation>Chiudi senza scrivere</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Lascia aperta la finestra</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <source>Switching the inverter to G3, as asked after the update…</source>
        <translation>Passaggio dell'inverter a G3, come richiesto dopo l'aggiornamento…</translation>
    </message>
    <message>
        <source>Change to G3</source>
        <translation>Passa a G3</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 can be written now. Press Write to send the changes.</source>
        <translation>%1 ora può essere scritto. Premere Scrivi per inviare le modifiche.</translation>
    </message>
    <message>
        <source>A serial port, or a network gateway typed as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Una porta seriale, o un gateway di rete scritto come rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. %3 passes bytes at the gateway&apos;s own rate: set the gateway to %1 baud too, or the tool cannot reach the inverter again.</source>
        <translation>L&apos;inverter passerà a %1 baud, slave %2. %3 trasmette i byte alla velocità propria del gateway: impostare anche il gateway a %1 baud, altrimenti lo strumento non raggiungerà più l&apos;inverter.</translation>
    </message>
</context>
<context>
    <name>ModbusException</name>
    <message>
        <source>unknown exception</source>
        <translation>eccezione sconosciuta</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>funzione non valida</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>indirizzo dati non valido</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>valore dati non valido</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>guasto del dispositivo</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>conferma, elaborazione in corso</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>dispositivo occupato</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>errore di parità della memoria</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>percorso del gateway non disponibile</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>il dispositivo di destinazione dietro il gateway non risponde</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Save log</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv *.txt);;All files (*)</source>
        <translation>Testo separato da tabulazioni (*.tsv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviati</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuti</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Log and traffic</source>
        <translation>Registro e traffico</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 voci</translation>
    </message>
    <message>
        <source>; %1 older records dropped (the log keeps the last %2)</source>
        <translation>; %1 voci più vecchie scartate (il registro conserva le ultime %2)</translation>
    </message>
    <message>
        <source> – paused</source>
        <translation> – in pausa</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Registro non salvato</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Choose another folder and save again.</source>
        <translation>Impossibile scrivere %1: %2
Scegliere un&apos;altra cartella e salvare di nuovo.</translation>
    </message>
</context>
<context>
    <name>OpenSettingsDialog</name>
    <message>
        <source>Open settings</source>
        <translation>Aprire impostazioni</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Nel dispositivo</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Includere</translation>
    </message>
    <message>
        <source>Put into write fields</source>
        <translation>Inserire nei campi di scrittura</translation>
    </message>
</context>
<context>
    <name>Pickers</name>
    <message>
        <source>(%1 more problems, see the console)</source>
        <translation>(altri %1 problemi, vedere la console)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Codice paese</translation>
    </message>
    <message>
        <source>Country codes</source>
        <translation>Codici paese</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minuto:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Secondo:</translation>
    </message>
    <message>
        <source>No value read yet (%1): all flags start clear.</source>
        <translation>Nessun valore ancora letto (%1): tutti i flag partono disattivati.</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controllo della potenza</translation>
    </message>
    <message>
        <source>Choose a country on the left, then its norm.</source>
        <translation>Scegliere un paese a sinistra, poi la sua norma.</translation>
    </message>
    <message>
        <source>The catalogue lists no norm for %1; choose another country.</source>
        <translation>Il catalogo non elenca norme per %1; scegliere un altro paese.</translation>
    </message>
    <message>
        <source>Choose a norm of %1 on the right, then Submit.</source>
        <translation>Scegliere a destra una norma per %1, poi Conferma.</translation>
    </message>
</context>
<context>
    <name>PlantLines</name>
    <message>
        <source>&quot;%1&quot; in the slaves &quot;%2&quot; is no address from 1 to 247. Write e.g. 1,4,7-12.</source>
        <translation>«%1» negli slave «%2» non è un indirizzo da 1 a 247. Scrivere ad es. 1,4,7-12.</translation>
    </message>
    <message>
        <source>The range %1 runs backwards. Write the lower address first.</source>
        <translation>L&apos;intervallo %1 è invertito. Scrivere prima l&apos;indirizzo più basso.</translation>
    </message>
    <message>
        <source>Slave %1 is named twice in &quot;%2&quot;. Name each once.</source>
        <translation>Lo slave %1 compare due volte in «%2». Indicare ciascuno una sola volta.</translation>
    </message>
</context>
<context>
    <name>PlantModel</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>The plant&apos;s run ended early: %1. Run the plan again.</source>
        <translation>L&apos;esecuzione dell&apos;impianto è terminata in anticipo: %1. Eseguire di nuovo il piano.</translation>
    </message>
</context>
<context>
    <name>PlantRun</name>
    <message>
        <source>reading</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>reading the protocol generation</source>
        <translation>lettura della generazione del protocollo</translation>
    </message>
    <message>
        <source>switching to G3</source>
        <translation>passaggio a G3</translation>
    </message>
    <message>
        <source>comparing settings</source>
        <translation>confronto delle impostazioni</translation>
    </message>
    <message>
        <source>equal, skipped</source>
        <translation>uguali, saltate</translation>
    </message>
    <message>
        <source>writing %1 settings</source>
        <translation>scrittura di %1 impostazioni</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>impostazione dell&apos;orologio</translation>
    </message>
    <message>
        <source>set</source>
        <translation>impostato</translation>
    </message>
    <message>
        <source>versions equal, skipped</source>
        <translation>versioni uguali, saltato</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>updating %1%</source>
        <translation>aggiornamento %1%</translation>
    </message>
    <message>
        <source>updating %1%, %2 left</source>
        <translation>aggiornamento %1%, ancora %2</translation>
    </message>
    <message>
        <source>identifying after the update</source>
        <translation>identificazione dopo l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>scanning slaves %1 to %2</source>
        <translation>ricerca degli slave da %1 a %2</translation>
    </message>
    <message>
        <source>finished, 1 inverter</source>
        <translation>terminato, 1 inverter</translation>
    </message>
    <message>
        <source>finished, %1 inverters</source>
        <translation>terminato, %1 inverter</translation>
    </message>
    <message>
        <source>inverter %1 of %2, slave %3: %4</source>
        <translation>inverter %1 di %2, slave %3: %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non avviato</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>non richiesto</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source>right</source>
        <translation>esatto</translation>
    </message>
    <message>
        <source>%1 s behind</source>
        <translation>%1 s indietro</translation>
    </message>
    <message>
        <source>%1 s ahead</source>
        <translation>%1 s avanti</translation>
    </message>
    <message>
        <source>%1 min %2 s behind</source>
        <translation>%1 min %2 s indietro</translation>
    </message>
    <message>
        <source>%1 min %2 s ahead</source>
        <translation>%1 min %2 s avanti</translation>
    </message>
    <message>
        <source>%1 d %2 h behind</source>
        <translation>%1 g %2 h indietro</translation>
    </message>
    <message>
        <source>%1 d %2 h ahead</source>
        <translation>%1 g %2 h avanti</translation>
    </message>
    <message>
        <source>switched from G4 to G3</source>
        <translation>passato da G4 a G3</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>set, was %1</source>
        <translation>impostato, prima %1</translation>
    </message>
    <message>
        <source>The firmware update failed; its log is in the record. Check the line and run the plan again.</source>
        <translation>L&apos;aggiornamento firmware non è riuscito; il suo registro è nel record. Controllare la linea ed eseguire di nuovo il piano.</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned. Records in %3.</source>
        <translation>%1 inverter su %2 messi in servizio. Record in %3.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciute</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>nessuna indicata</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned, but %3 of the run&apos;s files could not be written (see why above). Records in %4.</source>
        <translation>%1 inverter su %2 messi in servizio, ma %3 file dell&apos;esecuzione non sono stati scritti (vedere il motivo sopra). Record in %4.</translation>
    </message>
    <message>
        <source>updated, versions differ</source>
        <translation>aggiornato, versioni diverse</translation>
    </message>
    <message>
        <source>Stopped as asked, before the next step. Run the plan again to finish.</source>
        <translation>Fermato come richiesto, prima del passo successivo. Eseguite di nuovo il piano per finire.</translation>
    </message>
    <message>
        <source>ended, every inverter failed</source>
        <translation>terminata, tutti gli inverter non riusciti</translation>
    </message>
    <message>
        <source>ended: %1 done, %2 failed</source>
        <translation>terminata: %1 completati, %2 non riusciti</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in, check the line&apos;s port, then run the plan again.</source>
        <translation>%1 non c'è. Collegate l'adattatore, controllate la porta della linea, poi eseguite di nuovo il piano.</translation>
    </message>
</context>
<context>
    <name>PlantWindow</name>
    <message>
        <source>list</source>
        <translation>elenco</translation>
    </message>
    <message>
        <source>scan range</source>
        <translation>intervallo di ricerca</translation>
    </message>
    <message>
        <source>%1 – choose</source>
        <translation>%1 – scegliere</translation>
    </message>
    <message>
        <source>Commission a plant</source>
        <translation>Mettere in servizio un impianto</translation>
    </message>
    <message>
        <source>Give the plant&apos;s lines, or open a plan file; Run saves the plan and commissions every inverter.</source>
        <translation>Indicare le linee dell&apos;impianto o aprire un file di piano; «Esegui» salva il piano e mette in servizio ogni inverter.</translation>
    </message>
    <message>
        <source>1 inverter found at a second baud rate on a port was left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>1 inverter trovato a un secondo baud rate su una porta è stato escluso: una linea ha un solo baud rate. Impostarlo al baud rate della linea, poi aggiungerlo.</translation>
    </message>
    <message>
        <source>%1 inverters found at a second baud rate on a port were left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>%1 inverter trovati a un secondo baud rate su una porta sono stati esclusi: una linea ha un solo baud rate. Impostarli al baud rate della linea, poi aggiungerli.</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Open run folder</source>
        <translation>Apri cartella dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>Open summary PDF</source>
        <translation>Apri riepilogo PDF</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Slaves as</source>
        <translation>Slave come</translation>
    </message>
    <message>
        <source>Slaves (e.g. 1-10,12)</source>
        <translation>Slave (ad es. 1-10,12)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Rimuovi linea</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>File di impostazioni</translation>
    </message>
    <message>
        <source>Settings (*.json)</source>
        <translation>Impostazioni (*.json)</translation>
    </message>
    <message>
        <source>Set clocks from this computer</source>
        <translation>Impostare gli orologi da questo computer</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Immagine firmware</translation>
    </message>
    <message>
        <source>Firmware (*.vexa)</source>
        <translation>Firmware (*.vexa)</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Trasferimento rapido</translation>
    </message>
    <message>
        <source>Report folder</source>
        <translation>Cartella dei rapporti</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Apri piano…</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Salva piano…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Apri piano</translation>
    </message>
    <message>
        <source>Plan (*.json)</source>
        <translation>Piano (*.json)</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Salva piano</translation>
    </message>
    <message>
        <source>Stopping at the next check point; the records of what was done are written.</source>
        <translation>Arresto al prossimo punto di controllo; le registrazioni di quanto fatto vengono scritte.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linea %1: %2</translation>
    </message>
    <message>
        <source>Line %1: a scan takes one range of addresses, e.g. 1-40.</source>
        <translation>Linea %1: una ricerca richiede un solo intervallo di indirizzi, ad es. 1-40.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2. Choose another folder.</source>
        <translation>Impossibile salvare il piano in %1: %2. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Plan saved to %1; lintaro-cli commission runs the same file.</source>
        <translation>Piano salvato in %1; lintaro-cli commission esegue lo stesso file.</translation>
    </message>
    <message>
        <source>Cannot read %1. Check the path and its permissions.</source>
        <translation>Impossibile leggere %1. Controllare il percorso e i permessi.</translation>
    </message>
    <message>
        <source>Plan %1 opened. Run commissions it.</source>
        <translation>Piano %1 aperto. «Esegui» lo mette in servizio.</translation>
    </message>
    <message>
        <source>Save the plan to run</source>
        <translation>Salva il piano da eseguire</translation>
    </message>
    <message>
        <source>Running. Stop ends every line at its next check point.</source>
        <translation>In esecuzione. «Ferma» termina ogni linea al suo prossimo punto di controllo.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linea %1</translation>
    </message>
    <message>
        <source>Line %1 (%2): %3</source>
        <translation>Linea %1 (%2): %3</translation>
    </message>
    <message>
        <source>No program here opens folders. The run&apos;s files are in %1.</source>
        <translation>Nessun programma qui apre le cartelle. I file dell'esecuzione sono in %1.</translation>
    </message>
    <message>
        <source>No PDF viewer is installed. Install one, or copy the summary from %1.</source>
        <translation>Nessun visualizzatore PDF installato. Installatene uno, o copiate il riepilogo da %1.</translation>
    </message>
</context>
<context>
    <name>PowerControlFlags</name>
    <message>
        <source>Active power enable</source>
        <translation>Abilitare la potenza attiva</translation>
    </message>
    <message>
        <source>Reactive power enable</source>
        <translation>Abilitare la potenza reattiva</translation>
    </message>
    <message>
        <source>Reactive power mode</source>
        <translation>Modalità potenza reattiva</translation>
    </message>
    <message>
        <source>SVG Enable</source>
        <translation>Abilitare SVG</translation>
    </message>
    <message>
        <source>SVG Reactive mode selection</source>
        <translation>SVG: selezione modalità reattiva</translation>
    </message>
    <message>
        <source>SVG Power factor compensation enable</source>
        <translation>SVG: abilitare la compensazione del fattore di potenza</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Night operation enable</source>
        <translation>Abilitare il funzionamento notturno</translation>
    </message>
    <message>
        <source>none set</source>
        <translation>nessuno attivo</translation>
    </message>
</context>
<context>
    <name>RecordModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Significato</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Δ ms</source>
        <translation>Δ ms</translation>
    </message>
</context>
<context>
    <name>ReportHeaderDialog</name>
    <message>
        <source>Service report</source>
        <translation>Rapporto di intervento</translation>
    </message>
    <message>
        <source>e.g. Solar park Nord, roof B</source>
        <translation>ad es. parco solare Nord, tetto B</translation>
    </message>
    <message>
        <source>optional, printed on the report</source>
        <translation>facoltativo, stampato nel rapporto</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>%1 s left</source>
        <translation>ancora %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <translation>ancora %1 min %2 s</translation>
    </message>
    <message>
        <source>Find inverters</source>
        <translation>Cerca inverter</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Tutte le porte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud rates</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Slave addresses</source>
        <translation>Indirizzi slave</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non avviata</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generazione</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Stops the scan and connects to the selected inverter</source>
        <translation>Ferma la ricerca e si collega all&apos;inverter selezionato</translation>
    </message>
    <message>
        <source>Open in plant window…</source>
        <translation>Apri nella finestra impianto…</translation>
    </message>
    <message>
        <source>Stops the scan and opens every inverter found in the plant window</source>
        <translation>Ferma la ricerca e apre tutti gli inverter trovati nella finestra impianto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop here</source>
        <translation>Fermati qui</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Baud rates must be whole numbers separated by commas, e.g. 115200, 9600.</source>
        <translation>Le baud rate devono essere numeri interi separati da virgole, ad es. 115200, 9600.</translation>
    </message>
    <message>
        <source>Scanning. Nothing is written to any device.</source>
        <translation>Ricerca in corso. Nessun dato viene scritto sui dispositivi.</translation>
    </message>
    <message>
        <source>%1 at %2 baud, slave %3 — %4</source>
        <translation>%1 a %2 baud, slave %3 — %4</translation>
    </message>
    <message>
        <source>Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?</source>
        <translation>Degli inverter hanno risposto a %1 baud su %2. La ricerca è in attesa: fermarsi qui o continuare e provare il resto?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullata</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotta</translation>
    </message>
</context>
<context>
    <name>ScanText</name>
    <message>
        <source>Scan cancelled.</source>
        <translation>Ricerca annullata.</translation>
    </message>
    <message>
        <source>Scan done: no inverter answered. Check the wiring (A/B) and the port.</source>
        <translation>Ricerca completata: nessun inverter ha risposto. Controllare il cablaggio (A/B) e la porta.</translation>
    </message>
    <message>
        <source>No serial port to scan. Plug in the adapter and press Refresh.</source>
        <translation>Nessuna porta seriale da esplorare. Collegare l&apos;adattatore e premere «Aggiorna».</translation>
    </message>
    <message>
        <source>No baud rate to scan. Enter at least one, e.g. 115200.</source>
        <translation>Nessun baud rate da provare. Inserirne almeno uno, ad es. 115200.</translation>
    </message>
    <message>
        <source>A baud rate of 0 cannot be scanned. Enter rates such as 9600 or 115200.</source>
        <translation>Un baud rate pari a 0 non si può provare. Inserire valori come 9600 o 115200.</translation>
    </message>
    <message>
        <source>no identification</source>
        <translation>nessuna identificazione</translation>
    </message>
    <message>
        <source>something answers at this baud rate, garbled</source>
        <translation>qualcosa risponde a questo baud rate, ma illeggibile</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found; the rest was not tried.</source>
        <translation>Ricerca completata: %1 dispositivo/i trovato/i; il resto non è stato provato.</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found.</source>
        <translation>Ricerca completata: %1 dispositivo/i trovato/i.</translation>
    </message>
    <message>
        <source>Slave addresses must run from %1 to %2, the first not above the last.</source>
        <translation>Gli indirizzi slave devono andare da %1 a %2, il primo non oltre l&apos;ultimo.</translation>
    </message>
    <message>
        <source>The scan stopped: %1</source>
        <translation>La ricerca si è interrotta: %1</translation>
    </message>
    <message>
        <source>Port %1 is gone. Plug the adapter back in, then scan again.</source>
        <translation>La porta %1 non c&apos;è più. Ricollegare l&apos;adattatore, poi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>Port %1 could not be opened and was skipped. Close any program that uses it, then scan again.</source>
        <translation>Impossibile aprire la porta %1, saltata. Chiudere ogni programma che la usa, poi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>Answers on %1 at %2 baud come later than a quick sweep waits (a slow device or the adapter&apos;s latency timer): asking the %3 silent address(es) again, more slowly.</source>
        <translation>Su %1 a %2 baud le risposte arrivano più tardi di quanto attende una scansione rapida (dispositivo lento o timer di latenza dell&apos;adattatore): i %3 indirizzi silenziosi vengono interrogati di nuovo, più lentamente.</translation>
    </message>
    <message>
        <source>Port %1 stopped working (%2). Check that the adapter is plugged in, then scan again.</source>
        <translation>La porta %1 ha smesso di funzionare (%2). Controllare che l&apos;adattatore sia collegato, poi ripetere la ricerca.</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>eccezione %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>valore %1</translation>
    </message>
    <message>
        <source>%1 passes bytes at the gateway&apos;s own rate: the scan can test only that rate, listed as %2 baud. To scan every rate, use rfc2217:// if the gateway offers it.</source>
        <translation>%1 trasmette i byte alla velocità propria del gateway: la ricerca può provare solo quella velocità, indicata come %2 baud. Per provare tutte le velocità, usare rfc2217:// se il gateway lo offre.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Did not finish: the update window was closed while it ran</source>
        <translation>Non terminato: la finestra di aggiornamento è stata chiusa durante l&apos;esecuzione</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Country code: %1 (%2)</source>
        <translation>Codice paese: %1 (%2)</translation>
    </message>
    <message>
        <source>not in the country-code catalogue</source>
        <translation>non presente nel catalogo dei codici paese</translation>
    </message>
    <message>
        <source>No setting changed in this session.</source>
        <translation>Nessuna impostazione modificata in questa sessione.</translation>
    </message>
    <message>
        <source>1 setting changed in this session.</source>
        <translation>1 impostazione modificata in questa sessione.</translation>
    </message>
    <message>
        <source>%1 settings changed in this session.</source>
        <translation>%1 impostazioni modificate in questa sessione.</translation>
    </message>
    <message>
        <source>No settings were read in this session.</source>
        <translation>In questa sessione non è stata letta nessuna impostazione.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>At connect</source>
        <translation>Alla connessione</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Ultima lettura</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificato</translation>
    </message>
    <message>
        <source>Power control flags: %1</source>
        <translation>Controllo della potenza: %1</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Immagine: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Dimensione: %1 byte</translation>
    </message>
    <message>
        <source>CRC-32: %1</source>
        <translation>CRC-32: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Risultato: %1</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Registro dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Lintaro service report</source>
        <translation>Rapporto di intervento Lintaro</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Tool version: Lintaro %1</source>
        <translation>Versione del programma: Lintaro %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Sito: %1</translation>
    </message>
    <message>
        <source>Technician: %1</source>
        <translation>Tecnico: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Port: %1, %2 baud, slave address %3</source>
        <translation>Porta: %1, %2 baud, indirizzo slave %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Identification: %1</source>
        <translation>Identificazione: %1</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non comunicata</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>No firmware update ran in this session.</source>
        <translation>Nessun aggiornamento firmware in questa sessione.</translation>
    </message>
    <message>
        <source>Succeeded, but the inverter does not report the image&apos;s versions</source>
        <translation>Riuscito, ma l'inverter non riporta le versioni dell'immagine</translation>
    </message>
</context>
<context>
    <name>SettingRows</name>
    <message>
        <source>Baud Rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Indirizzo slave</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Codice paese</translation>
    </message>
    <message>
        <source>Safety regulation version</source>
        <translation>Versione della norma di sicurezza</translation>
    </message>
    <message>
        <source>Remote on/off</source>
        <translation>Accensione/spegnimento remoto</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controllo della potenza</translation>
    </message>
    <message>
        <source>Active power export limit</source>
        <translation>Limitazione di immissione (potenza attiva)</translation>
    </message>
    <message>
        <source>Active power import limit</source>
        <translation>Limitazione di prelievo (potenza attiva)</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potenza reattiva</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Fattore di potenza</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file is damaged: %1. Save the settings again from an inverter.</source>
        <translation>Il file di impostazioni è danneggiato: %1. Salvare di nuovo le impostazioni da un inverter.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>%1 has no text &quot;%2&quot;</source>
        <translation>%1 non ha un testo «%2»</translation>
    </message>
    <message>
        <source>%1 has no whole number &quot;%2&quot;</source>
        <translation>%1 non ha un numero intero «%2»</translation>
    </message>
    <message>
        <source>a register value is missing</source>
        <translation>manca un valore di registro</translation>
    </message>
    <message>
        <source>register value %1 is out of range %2 to %3</source>
        <translation>il valore di registro %1 è fuori dall&apos;intervallo da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;identification&quot; is not an object</source>
        <translation>«identification» non è un oggetto</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>l&apos;identificazione</translation>
    </message>
    <message>
        <source>the identification&apos;s &quot;versions&quot; is not an object</source>
        <translation>«versions» dell&apos;identificazione non è un oggetto</translation>
    </message>
    <message>
        <source>a version in the identification is no text</source>
        <translation>una versione nell&apos;identificazione non è un testo</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la riga %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 non è un oggetto</translation>
    </message>
    <message>
        <source>%1 names no setting of this inverter (address &quot;%2&quot;)</source>
        <translation>%1 non indica alcuna impostazione di questo inverter (indirizzo «%2»)</translation>
    </message>
    <message>
        <source>%1 has address %2 but the label &quot;%3&quot; instead of &quot;%4&quot;</source>
        <translation>%1 ha l&apos;indirizzo %2 ma l&apos;etichetta «%3» invece di «%4»</translation>
    </message>
    <message>
        <source>%1 (%2) has no list &quot;registers&quot;</source>
        <translation>%1 (%2) non ha una lista «registers»</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: a register value is not a whole number from 0 to 65535. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) nel file: un valore di registro non è un numero intero da 0 a 65535. Non è stato modificato nulla. Correggere il file o salvarlo di nuovo.</translation>
    </message>
    <message>
        <source>%1 (%2) has %3 register values instead of %4</source>
        <translation>%1 (%2) ha %3 valori di registro invece di %4</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: %3. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) nel file: %3. Non è stato modificato nulla. Correggere il file o salvarlo di nuovo.</translation>
    </message>
    <message>
        <source>This JSON file is not a Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Questo file JSON non è un file di impostazioni Lintaro. Scegliere un file creato con «Salva impostazioni…».</translation>
    </message>
    <message>
        <source>This settings file has format version %1; this Lintaro reads format version %2 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Questo file di impostazioni ha la versione di formato %1; questo Lintaro legge solo la versione di formato %2. Aprirlo con il Lintaro che lo ha salvato, oppure salvare di nuovo le impostazioni.</translation>
    </message>
    <message>
        <source>This settings file has format version %1 (saved by Lintaro %2); this Lintaro reads format version %3 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Questo file di impostazioni ha la versione di formato %1 (salvato da Lintaro %2); questo Lintaro legge solo la versione di formato %3. Aprirlo con il Lintaro che lo ha salvato, oppure salvare di nuovo le impostazioni.</translation>
    </message>
    <message>
        <source>it has no object &quot;connection&quot;</source>
        <translation>il file non ha un oggetto «connection»</translation>
    </message>
    <message>
        <source>the connection</source>
        <translation>la connessione</translation>
    </message>
    <message>
        <source>it has no list &quot;rows&quot;</source>
        <translation>il file non ha una lista «rows»</translation>
    </message>
    <message>
        <source>%1 (%2) is in it twice</source>
        <translation>%1 (%2) compare due volte</translation>
    </message>
    <message>
        <source>it holds no settings</source>
        <translation>non contiene impostazioni</translation>
    </message>
    <message>
        <source>The settings file is empty. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Il file di impostazioni è vuoto. Scegliere un file creato con «Salva impostazioni…».</translation>
    </message>
    <message>
        <source>The settings file ends too early: it was cut short. Nothing was changed. Save the settings again.</source>
        <translation>Il file di impostazioni finisce troppo presto: è stato troncato. Non è stato modificato nulla. Salvare di nuovo le impostazioni.</translation>
    </message>
    <message>
        <source>The file is not valid JSON (%1 at byte %2), so it is no Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Il file non è JSON valido (%1 al byte %2), quindi non è un file di impostazioni Lintaro. Scegliere un file creato con «Salva impostazioni…».</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>protocol generation</source>
        <translation>generazione del protocollo</translation>
    </message>
    <message>
        <source>generation switch</source>
        <translation>cambio di generazione</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>incomplete answer (%1 bytes)</source>
        <translation>risposta incompleta (%1 byte)</translation>
    </message>
    <message>
        <source>incomplete request</source>
        <translation>richiesta incompleta</translation>
    </message>
    <message>
        <source>read holding %1 ×%2</source>
        <translation>lettura registri %1 ×%2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>scrittura %1 = %2</translation>
    </message>
    <message>
        <source>write %1 ×%2</source>
        <translation>scrittura %1 ×%2</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>funzione %1</translation>
    </message>
    <message>
        <source>→ 1 value</source>
        <translation>→ 1 valore</translation>
    </message>
    <message>
        <source>→ %1 values</source>
        <translation>→ %1 valori</translation>
    </message>
    <message>
        <source>→ wrote %1 = %2</source>
        <translation>→ scritto %1 = %2</translation>
    </message>
    <message>
        <source>→ wrote %1 ×%2</source>
        <translation>→ scritto %1 ×%2</translation>
    </message>
    <message>
        <source>→ function %1</source>
        <translation>→ funzione %1</translation>
    </message>
    <message>
        <source>update: arm</source>
        <translation>aggiornamento: armamento</translation>
    </message>
    <message>
        <source>update: announce %1</source>
        <translation>aggiornamento: annuncio di %1</translation>
    </message>
    <message>
        <source>update: data block %1 (%2 bytes)</source>
        <translation>aggiornamento: blocco dati %1 (%2 byte)</translation>
    </message>
    <message>
        <source>update: finalize (end marker)</source>
        <translation>aggiornamento: chiusura (marcatore di fine)</translation>
    </message>
    <message>
        <source>update: finalize</source>
        <translation>aggiornamento: chiusura</translation>
    </message>
    <message>
        <source>update: start flash</source>
        <translation>aggiornamento: avvio programmazione</translation>
    </message>
    <message>
        <source>update: bitmap query page %1</source>
        <translation>aggiornamento: richiesta bitmap pagina %1</translation>
    </message>
    <message>
        <source>update: progress query %1/%2</source>
        <translation>aggiornamento: richiesta avanzamento %1/%2</translation>
    </message>
    <message>
        <source>announce: %1 at offset %2</source>
        <translation>annuncio: %1 all&apos;offset %2</translation>
    </message>
    <message>
        <source>announce: %1</source>
        <translation>annuncio: %1</translation>
    </message>
    <message>
        <source>ack</source>
        <translation>conferma</translation>
    </message>
    <message>
        <source>validate: %1</source>
        <translation>verifica: %1</translation>
    </message>
    <message>
        <source>start flash ack</source>
        <translation>avvio programmazione confermato</translation>
    </message>
    <message>
        <source>bitmap page %1</source>
        <translation>bitmap pagina %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>avanzamento %1%</translation>
    </message>
    <message>
        <source>adapter echo of our request</source>
        <translation>eco della nostra richiesta dall&apos;adattatore</translation>
    </message>
</context>
<context>
    <name>UpdateAdvice</name>
    <message>
        <source>Choose a readable, non-empty .vexa image and start the update again.</source>
        <translation>Scegliere un&apos;immagine .vexa leggibile e non vuota e riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Close any other program that uses the port, check that the adapter is plugged in, then start the update again.</source>
        <translation>Chiudere qualsiasi altro programma che usa la porta, verificare che l&apos;adattatore sia collegato, quindi riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Start the update again when you are ready: the inverter resumes from the last block it confirmed.</source>
        <translation>Riavviare l&apos;aggiornamento quando si è pronti: l&apos;inverter riprende dall&apos;ultimo blocco confermato.</translation>
    </message>
    <message>
        <source>The inverter refused this image: check that it is meant for this inverter model, then start the update again.</source>
        <translation>L&apos;inverter ha rifiutato questa immagine: verificare che sia destinata a questo modello di inverter, quindi riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Check the cable, the adapter and the inverter&apos;s power, then start the update again to resume where it stopped.</source>
        <translation>Controllare il cavo, l&apos;adattatore e l&apos;alimentazione dell&apos;inverter, quindi riavviare l&apos;aggiornamento per riprendere da dove si è fermato.</translation>
    </message>
    <message>
        <source>The inverter was already programming: leave its power on, wait a few minutes, then connect to it and check its versions.</source>
        <translation>L&apos;inverter stava già programmando: lasciarlo acceso, attendere qualche minuto, quindi collegarsi e controllarne le versioni.</translation>
    </message>
    <message>
        <source>Check the slave address and the image&apos;s file name (plain letters and digits), then start the update again.</source>
        <translation>Controllare l&apos;indirizzo slave e il nome del file dell&apos;immagine (solo lettere e cifre), quindi riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Read the last lines of the log, check the line and the inverter&apos;s power, then start the update again.</source>
        <translation>Leggere le ultime righe del registro, controllare la linea e l&apos;alimentazione dell&apos;inverter, quindi riavviare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Check the network and the gateway, then start the update again to resume where it stopped.</source>
        <translation>Controllare la rete e il gateway, poi riavviare l&apos;aggiornamento per riprendere da dove si è fermato.</translation>
    </message>
    <message>
        <source>The inverter found the image it received faulty and did not program it: check the line, then start the update again to resume where it stopped.</source>
        <translation>L&apos;inverter ha trovato difettosa l&apos;immagine ricevuta e non l&apos;ha programmata: controllate la linea, poi avviate di nuovo l&apos;aggiornamento per riprenderlo da dove si è fermato.</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Inverter: not known, the main window was not connected to it. Make sure that slave %1 on %2 is the inverter you mean.</source>
        <translation>Inverter: sconosciuto, la finestra principale non era collegata. Verificare che lo slave %1 su %2 sia l&apos;inverter desiderato.</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>modello non comunicato</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>non comunicato</translation>
    </message>
    <message>
        <source>Inverter: %1, serial number %2 (slave %3 on %4).</source>
        <translation>Inverter: %1, numero di serie %2 (slave %3 su %4).</translation>
    </message>
    <message>
        <source>Update this inverter with %1?</source>
        <translation>Aggiornare questo inverter con %1?</translation>
    </message>
    <message>
        <source>Neither the inverter nor the image names its versions.</source>
        <translation>Né l&apos;inverter né l&apos;immagine indicano le proprie versioni.</translation>
    </message>
    <message>
        <source>Versions, inverter → image:</source>
        <translation>Versioni, inverter → immagine:</translation>
    </message>
    <message>
        <source>The inverter is switched to protocol G4 if needed and restarts after the update.</source>
        <translation>L&apos;inverter passa al protocollo G4 se necessario e si riavvia dopo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The inverter already runs the image&apos;s versions.</source>
        <translation>L'inverter esegue già le versioni dell'immagine.</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is not reported by the inverter and was not compared.</source>
        <translation>%1 non è riportato dall'inverter e non è stato confrontato.</translation>
    </message>
    <message>
        <source>%1 are not reported by the inverter and were not compared.</source>
        <translation>%1 non sono riportati dall'inverter e non sono stati confrontati.</translation>
    </message>
    <message>
        <source>%1 %2 (image %3)</source>
        <translation>%1 %2 (immagine %3)</translation>
    </message>
    <message>
        <source>The inverter does not run the image&apos;s versions: %1. Check that the image is meant for this inverter, then update again.</source>
        <translation>L'inverter non esegue le versioni dell'immagine: %1. Verificate che l'immagine sia destinata a questo inverter, poi aggiornate di nuovo.</translation>
    </message>
</context>
<context>
    <name>LastVisit</name>
    <message>
        <source>Last visit %1</source>
        <translation>Ultima visita %1</translation>
    </message>
    <message>
        <source>Last visit %1; firmware %2</source>
        <translation>Ultima visita %1; firmware %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2</source>
        <translation>Ultima visita %1 di %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2; firmware %3</source>
        <translation>Ultima visita %1 di %2; firmware %3</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere lo storico: %1</translation>
    </message>
    <message>
        <source>No earlier visit in the history</source>
        <translation>Nessuna visita precedente nello storico</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history was not recorded, since %1</source>
        <translation>Lo storico non è stato registrato, perché %1</translation>
    </message>
    <message>
        <source>it is locked by another program; close it and try again</source>
        <translation>è bloccato da un altro programma; chiuderlo e riprovare</translation>
    </message>
    <message>
        <source>it cannot be written; check the file&apos;s and its folder&apos;s permissions</source>
        <translation>non può essere scritto; controllare i permessi del file e della sua cartella</translation>
    </message>
    <message>
        <source>the disk is full; free some space</source>
        <translation>il disco è pieno; liberare spazio</translation>
    </message>
    <message>
        <source>the file is damaged; move it aside and a new one is made</source>
        <translation>il file è danneggiato; spostarlo altrove e ne verrà creato uno nuovo</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 non può essere aperto: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>The history was not recorded, since the inverter did not give its serial number.</source>
        <translation>Lo storico non è stato registrato, perché l&apos;inverter non ha fornito il suo numero di serie.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Storico</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere lo storico: %1</translation>
    </message>
    <message>
        <source>History message</source>
        <translation>Messaggio dello storico</translation>
    </message>
    <message>
        <source>Search the history</source>
        <translation>Cercare nello storico</translation>
    </message>
    <message>
        <source>Serial number, model or site</source>
        <translation>Numero di serie, modello o sito</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Ultima visita</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Ora (UTC)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Earlier visit</source>
        <translation>Visita precedente</translation>
    </message>
    <message>
        <source>Later visit</source>
        <translation>Visita successiva</translation>
    </message>
    <message>
        <source>Changes between the visits</source>
        <translation>Modifiche tra le visite</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Esportare in CSV…</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esportare in CSV</translation>
    </message>
    <message>
        <source>Changes from the visit of</source>
        <translation>Modifiche dalla visita del</translation>
    </message>
    <message>
        <source>to that of</source>
        <translation>a quella del</translation>
    </message>
    <message>
        <source>Timeline of the inverter chosen</source>
        <translation>Cronologia dell'inverter scelto</translation>
    </message>
    <message>
        <source>No inverter in the history matches. Change the search.</source>
        <translation>Nessun inverter nello storico corrisponde. Modificare la ricerca.</translation>
    </message>
    <message>
        <source>%1 inverters</source>
        <translation>%1 inverter</translation>
    </message>
    <message>
        <source>identification</source>
        <translation>identificazione</translation>
    </message>
    <message>
        <source>settings read</source>
        <translation>parametri letti</translation>
    </message>
    <message>
        <source>setting written</source>
        <translation>parametro scritto</translation>
    </message>
    <message>
        <source>clock set</source>
        <translation>orologio impostato</translation>
    </message>
    <message>
        <source>generation switched</source>
        <translation>generazione cambiata</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>aggiornamento del firmware</translation>
    </message>
    <message>
        <source>commissioning</source>
        <translation>messa in servizio</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Choose another folder.</source>
        <translation>Impossibile scrivere %1: %2. Scegliere un'altra cartella.</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 eventi scritti in %2</translation>
    </message>
    <message>
        <source>Type the server's address, e.g. postgresql://anna@db.example.com/lintaro, then Sync.</source>
        <translation>Digitare l'indirizzo del server, ad es. postgresql://anna@db.example.com/lintaro, poi Sincronizzare.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <translation>Sincronizzazione con %1…</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>postgresql://user@host/database</source>
        <translation>postgresql://utente@host/database</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzare</translation>
    </message>
    <message>
        <source>Sync with the server</source>
        <translation>Sincronizzare con il server</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Avanzamento della sincronizzazione</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Fetching events: %1 of %2</source>
        <translation>Ricezione degli eventi: %1 di %2</translation>
    </message>
    <message>
        <source>Sending events: %1 of %2</source>
        <translation>Invio degli eventi: %1 di %2</translation>
    </message>
    <message>
        <source>The sync did not finish: %1</source>
        <translation>La sincronizzazione non è terminata: %1</translation>
    </message>
    <message>
        <source>Synced with %1: %2 events fetched, %3 sent.</source>
        <translation>Sincronizzato con %1: %2 eventi ricevuti, %3 inviati.</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERRORE] %1</translation>
    </message>
    <message>
        <source>[ERROR] unknown error</source>
        <translation>[ERRORE] errore sconosciuto</translation>
    </message>
    <message>
        <source>  !! Exception after %1</source>
        <translation>  !! Eccezione dopo %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Invalid file – need .vexa</source>
        <translation>File non valido – serve un file .vexa</translation>
    </message>
    <message>
        <source>File        : %1  (%2 bytes)</source>
        <translation>File        : %1  (%2 byte)</translation>
    </message>
    <message>
        <source>Session ID  : %1  (CRC32-LE)</source>
        <translation>ID sessione : %1  (CRC32-LE)</translation>
    </message>
    <message>
        <source>Slave addr  : %1   Baudrate: %2</source>
        <translation>Indirizzo slave : %1   Baud rate: %2</translation>
    </message>
    <message>
        <source>
Opening %1 @ %2 baud…</source>
        <translation>
Apertura di %1 a %2 baud…</translation>
    </message>
    <message>
        <source>Cannot open port: %1</source>
        <translation>Impossibile aprire la porta: %1</translation>
    </message>
    <message>
        <source>Port busy – retrying in 1 s…</source>
        <translation>Porta occupata – nuovo tentativo tra 1 s…</translation>
    </message>
    <message>
        <source>
─── G4 mode check ───</source>
        <translation>
─── Verifica della modalità G4 ───</translation>
    </message>
    <message>
        <source>  Could not read mode register – proceeding anyway</source>
        <translation>  Impossibile leggere il registro della modalità – si prosegue comunque</translation>
    </message>
    <message>
        <source>  Inverter in G3 – switching to G4…</source>
        <translation>  Inverter in G3 – passaggio a G4…</translation>
    </message>
    <message>
        <source>  Waiting %1 s for comm stack restart…</source>
        <translation>  Attesa di %1 s per il riavvio della comunicazione…</translation>
    </message>
    <message>
        <source>  G4 mode set</source>
        <translation>  Modalità G4 impostata</translation>
    </message>
    <message>
        <source>  Inverter already in G4 mode</source>
        <translation>  Inverter già in modalità G4</translation>
    </message>
    <message>
        <source>
─── Device &amp; Firmware Info ───</source>
        <translation>
─── Dispositivo e firmware ───</translation>
    </message>
    <message>
        <source>  Model  : %1</source>
        <translation>  Modello : %1</translation>
    </message>
    <message>
        <source>  Serial : %1</source>
        <translation>  Numero di serie : %1</translation>
    </message>
    <message>
        <source>  (no MEI response)</source>
        <translation>  (nessuna risposta MEI)</translation>
    </message>
    <message>
        <source>
═══ Phase 1 – ANNOUNCE ═══</source>
        <translation>
═══ Fase 1 – ANNOUNCE ═══</translation>
    </message>
    <message>
        <source>  !! Exception</source>
        <translation>  !! Eccezione</translation>
    </message>
    <message>
        <source>  Response: %1</source>
        <translation>  Risposta: %1</translation>
    </message>
    <message>
        <source>  Breakpoint resume from block %1</source>
        <translation>  Ripresa dal blocco %1</translation>
    </message>
    <message>
        <source>  Device rejected – aborting.</source>
        <translation>  Rifiutato dal dispositivo – interruzione.</translation>
    </message>
    <message>
        <source>
═══ Phase 2 – ARM ═══</source>
        <translation>
═══ Fase 2 – ARM ═══</translation>
    </message>
    <message>
        <source>  Waiting %1 ms…</source>
        <translation>  Attesa di %1 ms…</translation>
    </message>
    <message>
        <source>  WARNING: exception after ARM – continuing anyway</source>
        <translation>  ATTENZIONE: eccezione dopo ARM – si prosegue comunque</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks, resume from %2) ═══</source>
        <translation>
═══ Fase 3 – DATA  (%1 blocchi, ripresa dal blocco %2) ═══</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks) ═══</source>
        <translation>
═══ Fase 3 – DATA  (%1 blocchi) ═══</translation>
    </message>
    <message>
        <source>  Block %1/%2  %3%  %4 blk/s  ETA %5s</source>
        <translation>  Blocco %1/%2  %3%  %4 blocchi/s  mancano %5 s</translation>
    </message>
    <message>
        <source>  DATA done – %1 blocks in %2s  (%3 blk/s)</source>
        <translation>  DATA completato – %1 blocchi in %2 s  (%3 blocchi/s)</translation>
    </message>
    <message>
        <source>  ACK: %1 received, %2 timeouts</source>
        <translation>  ACK: %1 ricevuti, %2 timeout</translation>
    </message>
    <message>
        <source>the last block it confirmed is block %1</source>
        <translation>l&apos;ultimo blocco confermato è il blocco %1</translation>
    </message>
    <message>
        <source>it confirmed no block</source>
        <translation>non ha confermato alcun blocco</translation>
    </message>
    <message>
        <source>[ERROR] The device has not answered for %1 s; %2. Check the line and the device&apos;s power, then start the update again: the device resumes from its last confirmed block.</source>
        <translation>[ERRORE] Il dispositivo non risponde da %1 s; %2. Controllare la linea e l&apos;alimentazione del dispositivo, poi avviare di nuovo l&apos;aggiornamento: il dispositivo riprende dall&apos;ultimo blocco confermato.</translation>
    </message>
    <message>
        <source>
═══ Phase 3b – BITMAP ═══</source>
        <translation>
═══ Fase 3b – BITMAP ═══</translation>
    </message>
    <message>
        <source>  Page %1: no response</source>
        <translation>  Pagina %1: nessuna risposta</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing (last page – not retransmitting)</source>
        <translation>  Pagina %1/%2: %3 mancanti (ultima pagina – nessun reinvio)</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing</source>
        <translation>  Pagina %1/%2: %3 mancanti</translation>
    </message>
    <message>
        <source>  Pass %1: all blocks OK</source>
        <translation>  Passaggio %1: tutti i blocchi OK</translation>
    </message>
    <message>
        <source>  Pass %1: retransmitting %2 blocks…</source>
        <translation>  Passaggio %1: reinvio di %2 blocchi…</translation>
    </message>
    <message>
        <source>    [%1/%2] block %3  offset 0x%4</source>
        <translation>    [%1/%2] blocco %3  offset 0x%4</translation>
    </message>
    <message>
        <source>    timeout</source>
        <translation>    timeout</translation>
    </message>
    <message>
        <source>[ERROR] %1 of %2 blocks were never confirmed by the device – not finalizing. Check the line and the device, then start the update again.</source>
        <translation>[ERRORE] %1 blocchi su %2 non sono mai stati confermati dal dispositivo – nessuna finalizzazione. Controllare la linea e il dispositivo, poi avviare di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>
═══ Phase 4 – FINALIZE ═══</source>
        <translation>
═══ Fase 4 – FINALIZE ═══</translation>
    </message>
    <message>
        <source>  Validate: %1</source>
        <translation>  Verifica: %1</translation>
    </message>
    <message>
        <source>
═══ Phase 4b – START FLASH ═══</source>
        <translation>
═══ Fase 4b – START FLASH ═══</translation>
    </message>
    <message>
        <source>  Device ACK&apos;d – programming begun</source>
        <translation>  Il dispositivo ha confermato – programmazione avviata</translation>
    </message>
    <message>
        <source>  No START FLASH ACK (may still be programming)</source>
        <translation>  Nessuna conferma di START FLASH (potrebbe essere ancora in programmazione)</translation>
    </message>
    <message>
        <source>
═══ Phase 5 – FLASH PROGRESS  (max %1s) ═══</source>
        <translation>
═══ Fase 5 – FLASH PROGRESS  (max %1 s) ═══</translation>
    </message>
    <message>
        <source>  All components at 100% – rebooting…</source>
        <translation>  Tutti i componenti al 100% – riavvio…</translation>
    </message>
    <message>
        <source>
Firmware update complete!</source>
        <translation>
Aggiornamento firmware completato!</translation>
    </message>
    <message>
        <source>Inverter is rebooting. Reconnect once it is ready.</source>
        <translation>L&apos;inverter si sta riavviando. Riconnettersi quando è pronto.</translation>
    </message>
    <message>
        <source>[ERROR] The device did not validate the image (%1) – not starting the flash. Check the line, then start the update again to resume it.</source>
        <translation>[ERRORE] Il dispositivo non ha convalidato l&apos;immagine (%1) – la programmazione non viene avviata. Controllate la linea, poi avviate di nuovo l&apos;aggiornamento per riprenderlo.</translation>
    </message>
</context>
</TS>
