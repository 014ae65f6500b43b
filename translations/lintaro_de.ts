<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DeviceInfo</name>
    <message>
        <source>model %1</source>
        <translation>Modell %1</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>safety %1</source>
        <translation>Sicherheitsnorm %1</translation>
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
        <translation>Keine Antwort von Slave %1 bei %2 Baud. Prüfen Sie die Slave-Adresse, die Baudrate und die A/B-Verdrahtung.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Ask your administrator for access to it, then log out and log in again.</source>
        <translation>Kein Zugriff auf %1. Bitten Sie Ihren Administrator um Zugriff, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Permission denied on %1: only root may open it. Unplug the adapter and plug it in again, or ask your administrator for access.</source>
        <translation>Kein Zugriff auf %1: Nur root darf ihn öffnen. Ziehen Sie den Adapter ab und stecken Sie ihn wieder ein, oder bitten Sie Ihren Administrator um Zugriff.</translation>
    </message>
    <message>
        <source>Permission denied on %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Kein Zugriff auf %1. Fügen Sie Ihren Benutzer der Gruppe %2 hinzu (sudo usermod -aG %2 $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is not there any more. Plug the adapter in and press Refresh.</source>
        <translation>%1 ist nicht mehr vorhanden. Schließen Sie den Adapter an und klicken Sie auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in and check the port&apos;s name.</source>
        <translation>%1 ist nicht vorhanden. Schließen Sie den Adapter an und prüfen Sie den Namen des Ports.</translation>
    </message>
    <message>
        <source>Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination.</source>
        <translation>Unleserliche Antwort (CRC-Fehler). Falsche Baudrate oder eine gestörte Leitung ohne Abschlusswiderstand.</translation>
    </message>
    <message>
        <source>Unexpected reply from slave %1. Check that no other device uses this address and that only one master is on the line.</source>
        <translation>Unerwartete Antwort von Slave %1. Prüfen Sie, dass kein anderes Gerät diese Adresse nutzt und nur ein Master an der Leitung ist.</translation>
    </message>
    <message>
        <source>Adapter unplugged. Disconnected.</source>
        <translation>Adapter abgezogen. Verbindung getrennt.</translation>
    </message>
    <message>
        <source>%1. Check the connection settings.</source>
        <translation>%1. Prüfen Sie die Verbindungseinstellungen.</translation>
    </message>
    <message>
        <source>Link to %1 failed: %2. Disconnected.</source>
        <translation>Verbindung über %1 fehlgeschlagen: %2. Verbindung getrennt.</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: unknown error</source>
        <translation>%1 lässt sich mit %2 Baud nicht öffnen: unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2 baud: %3</source>
        <translation>%1 lässt sich mit %2 Baud nicht öffnen: %3</translation>
    </message>
    <message>
        <source>Exception %1 (%2) from slave %3 at %4</source>
        <translation>Exception %1 (%2) von Slave %3 bei %4</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes what it sends; echo removed</source>
        <translation>Verbunden mit %1 bei %2 Baud, Slave %3 (G%4); der Adapter gibt das Gesendete als Echo zurück; Echo entfernt</translation>
    </message>
    <message>
        <source>Connected to %1 at %2 baud, slave %3 (G%4)</source>
        <translation>Verbunden mit %1 bei %2 Baud, Slave %3 (G%4)</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2 in %3 s…</source>
        <translation>Neue Verbindung mit %1 Baud, Slave %2 in %3 s…</translation>
    </message>
    <message>
        <source>No serial port found. Plug in the RS-485 adapter; the list updates by itself.</source>
        <translation>Keine serielle Schnittstelle gefunden. Schließen Sie den RS-485-Adapter an; die Liste aktualisiert sich selbst.</translation>
    </message>
    <message>
        <source>No serial port found. Plug the adapter in and press Refresh.</source>
        <translation>Keine serielle Schnittstelle gefunden. Schließen Sie den Adapter an und klicken Sie auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>Slave address &apos;%1&apos; is not a number from %2 to %3. Enter the inverter&apos;s Modbus address.</source>
        <translation>Die Slave-Adresse „%1“ ist keine Zahl von %2 bis %3. Geben Sie die Modbus-Adresse des Wechselrichters ein.</translation>
    </message>
    <message>
        <source>Connecting to %1 at %2 baud, slave %3…</source>
        <translation>Verbinde mit %1 bei %2 Baud, Slave %3…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Slave %1 rejected the new slave address and baud rate; it keeps its current ones.</source>
        <translation>Slave %1 hat die neue Slave-Adresse und Baudrate abgelehnt; er behält die bisherigen.</translation>
    </message>
    <message>
        <source>Slave %1 did not switch to G%2 (%3). Disconnected.</source>
        <translation>Slave %1 hat nicht auf G%2 umgeschaltet (%3). Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Switched the inverter to G4. Disconnected; this window works with G3 only.</source>
        <translation>Wechselrichter auf G4 umgeschaltet. Verbindung getrennt; dieses Fenster arbeitet nur mit G3.</translation>
    </message>
    <message>
        <source>The exchange with slave %1 was cut short: %2.</source>
        <translation>Der Austausch mit Slave %1 wurde abgebrochen: %2.</translation>
    </message>
    <message>
        <source>The write to slave %1 was cut short: %2.</source>
        <translation>Das Schreiben an Slave %1 wurde abgebrochen: %2.</translation>
    </message>
    <message>
        <source>exception %1: %2</source>
        <translation>Ausnahme %1: %2</translation>
    </message>
    <message>
        <source>Slave %1 stopped answering. Check that the inverter is on and the cable is plugged in, then press Connect.</source>
        <translation>Slave %1 antwortet nicht mehr. Prüfen Sie, ob der Wechselrichter eingeschaltet und das Kabel eingesteckt ist, und klicken Sie dann auf Verbinden.</translation>
    </message>
    <message>
        <source>The gateway&apos;s name in %1 does not resolve. Check the name, or type the gateway&apos;s IP address.</source>
        <translation>Der Name des Gateways in %1 lässt sich nicht auflösen. Prüfen Sie den Namen oder geben Sie die IP-Adresse des Gateways ein.</translation>
    </message>
    <message>
        <source>Cannot reach the gateway at %1 (%2). Check its address and port, that it is on, and that this PC is on its network.</source>
        <translation>Das Gateway unter %1 ist nicht erreichbar (%2). Prüfen Sie Adresse und Port, ob es eingeschaltet ist und ob dieser PC in seinem Netz ist.</translation>
    </message>
    <message>
        <source>The network connection to %1 was lost. Check the network and the gateway, then connect again.</source>
        <translation>Die Netzwerkverbindung zu %1 ist abgebrochen. Prüfen Sie Netzwerk und Gateway und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC 2217 on its port, or use tcp:// and set its baud rate there.</source>
        <translation>Das Gateway unter %1 antwortet per Telnet, aber nicht mit RFC 2217. Schalten Sie RFC 2217 an seinem Port ein oder nutzen Sie tcp:// und stellen Sie die Baudrate dort ein.</translation>
    </message>
</context>
<context>
    <name>EditRules</name>
    <message>
        <source>&apos;%1&apos; is no date; type it as YYYY-MM-DD.</source>
        <translation>„%1“ ist kein Datum; geben Sie es als YYYY-MM-DD ein.</translation>
    </message>
    <message>
        <source>the year %1 is outside 2000 to 2099.</source>
        <translation>das Jahr %1 liegt nicht zwischen 2000 und 2099.</translation>
    </message>
    <message>
        <source>the month %1 is outside 1 to 12.</source>
        <translation>der Monat %1 liegt nicht zwischen 1 und 12.</translation>
    </message>
    <message>
        <source>%1-%2 has no day %3.</source>
        <translation>%1-%2 hat keinen Tag %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time; type it as hh:mm:ss.</source>
        <translation>„%1“ ist keine Uhrzeit; geben Sie sie als hh:mm:ss ein.</translation>
    </message>
    <message>
        <source>%1 is outside 00:00:00 to 23:59:59.</source>
        <translation>%1 liegt nicht zwischen 00:00:00 und 23:59:59.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has both a comma and a point; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>„%1“ enthält ein Komma und einen Punkt; geben Sie die Zahl mit nur einem Dezimaltrennzeichen ein, z. B. 55,5 oder 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than one comma; type the number with one decimal separator, e.g. 55.5 or 55,5.</source>
        <translation>„%1“ enthält mehr als ein Komma; geben Sie die Zahl mit nur einem Dezimaltrennzeichen ein, z. B. 55,5 oder 55.5.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could be %2 or %3; type it without the comma, or with a point.</source>
        <translation>„%1“ könnte %2 oder %3 bedeuten; geben Sie die Zahl ohne Komma oder mit Punkt ein.</translation>
    </message>
    <message>
        <source>%1 is below the lowest address %2; type one from %3 to %4.</source>
        <translation>%1 liegt unter der niedrigsten Adresse %2; geben Sie eine von %3 bis %4 ein.</translation>
    </message>
    <message>
        <source>%1 is above the highest address %2; type one from %3 to %4.</source>
        <translation>%1 liegt über der höchsten Adresse %2; geben Sie eine von %3 bis %4 ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range; type one from %2.</source>
        <translation>„%1“ liegt außerhalb des Bereichs; geben Sie einen Wert von %2 ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number; type one from %2.</source>
        <translation>„%1“ ist keine Zahl; geben Sie einen Wert von %2 ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number; type 0 to %2.</source>
        <translation>„%1“ ist keine ganze Zahl; geben Sie 0 bis %2 ein.</translation>
    </message>
    <message>
        <source>%1 does not fit a register; type 0 to %2.</source>
        <translation>%1 passt nicht in ein Register; geben Sie 0 bis %2 ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no country code; pick one, or type ccc-nnn with both from 0 to 255.</source>
        <translation>„%1“ ist keine Ländernorm; wählen Sie eine aus oder geben Sie ccc-nnn ein, beide von 0 bis 255.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no slave address; type one from 1 to 247.</source>
        <translation>„%1“ ist keine Slave-Adresse; geben Sie eine von 1 bis 247 ein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no baud rate the inverter knows; choose one from the list.</source>
        <translation>„%1“ ist keine Baudrate, die der Wechselrichter kennt; wählen Sie eine aus der Liste.</translation>
    </message>
    <message>
        <source>this computer&apos;s clock is outside 2000 to 2099; type the date and the time.</source>
        <translation>die Uhr dieses Computers liegt nicht zwischen 2000 und 2099; geben Sie Datum und Uhrzeit ein.</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock has not been read; type the date and the time, or press Read first.</source>
        <translation>die Uhr des Wechselrichters wurde noch nicht gelesen; geben Sie Datum und Uhrzeit ein oder klicken Sie zuerst auf „Lesen“.</translation>
    </message>
    <message>
        <source>the inverter&apos;s clock reads an impossible date or time; type the date and the time.</source>
        <translation>die Uhr des Wechselrichters zeigt ein unmögliches Datum oder eine unmögliche Uhrzeit; geben Sie Datum und Uhrzeit ein.</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; is too long for a value; type at most %2 characters.</source>
        <translation>&apos;%1…&apos; ist zu lang für einen Wert; geben Sie höchstens %2 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWindow</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Port: %1    Baudrate: %2    Slave: %3</source>
        <translation>Port: %1    Baudrate: %2    Slave: %3</translation>
    </message>
    <message>
        <source>The main window&apos;s port, baud rate and slave address. Change them there.</source>
        <translation>Port, Baudrate und Slave-Adresse des Hauptfensters. Ändern Sie sie dort.</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>The .vexa image to send. Type or paste its path, or choose it with Browse…. It is checked when you press Start Update.</source>
        <translation>Die zu sendende .vexa-Datei. Geben Sie ihren Pfad ein, fügen Sie ihn ein oder wählen Sie sie mit „Durchsuchen…“. Sie wird geprüft, wenn Sie „Update starten“ drücken.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Schnelle Übertragung</translation>
    </message>
    <message>
        <source>Send each block as soon as the inverter confirms the one before, instead of after a fixed wait.
Much quicker on a good line. When a block goes unconfirmed the pace slows down by itself,
down to the standard pace. Leave it off if you are not sure.</source>
        <translation>Jeden Block senden, sobald der Wechselrichter den vorherigen bestätigt hat, statt nach einer festen Wartezeit.
Auf einer guten Leitung viel schneller. Bleibt ein Block unbestätigt, wird das Tempo von selbst langsamer,
bis hinunter zum Standardtempo. Im Zweifel ausgeschaltet lassen.</translation>
    </message>
    <message>
        <source>Firmware File  (.vexa)</source>
        <translation>Firmware-Datei  (.vexa)</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>Checks the image and asks you to confirm before anything is sent to the inverter.</source>
        <translation>Prüft die Firmware-Datei und fragt nach Ihrer Bestätigung, bevor etwas an den Wechselrichter gesendet wird.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the transfer before its next block. Start the update again later: the inverter resumes where it stopped.</source>
        <translation>Hält die Übertragung vor dem nächsten Block an. Starten Sie das Update später erneut: Der Wechselrichter setzt dort fort, wo er aufgehört hat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select Firmware File</source>
        <translation>Firmware-Datei auswählen</translation>
    </message>
    <message>
        <source>Firmware files (*.vexa);;All files (*.*)</source>
        <translation>Firmware-Dateien (*.vexa);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>Please select a .vexa firmware file.</source>
        <translation>Bitte wählen Sie eine .vexa-Firmware-Datei.</translation>
    </message>
    <message>
        <source>Image not usable</source>
        <translation>Firmware-Datei nicht verwendbar</translation>
    </message>
    <message>
        <source>Start the update?</source>
        <translation>Update starten?</translation>
    </message>
    <message>
        <source>Cancellation requested…</source>
        <translation>Abbruch angefordert…</translation>
    </message>
    <message>
        <source>Update running</source>
        <translation>Update läuft</translation>
    </message>
    <message>
        <source>A firmware update is running. Stop it and close?</source>
        <translation>Ein Firmware-Update läuft. Abbrechen und schließen?</translation>
    </message>
    <message>
        <source>What to do: %1</source>
        <translation>Was zu tun ist: %1</translation>
    </message>
    <message>
        <source>Failed at %p%</source>
        <translation>Fehlgeschlagen bei %p%</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Firmware update failed.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer again: asking for its identification every %1 s, for at most %2 s…</source>
        <translation>Warten, bis der Wechselrichter wieder antwortet: Abfrage seiner Kennung alle %1 s, höchstens %2 s lang…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer…</source>
        <translation>Warten auf Antwort des Wechselrichters…</translation>
    </message>
    <message>
        <source>Waiting for the inverter to answer… %1 s</source>
        <translation>Warten auf Antwort des Wechselrichters… %1 s</translation>
    </message>
    <message>
        <source>The inverter answers again: %1</source>
        <translation>Der Wechselrichter antwortet wieder: %1</translation>
    </message>
    <message>
        <source>The inverter has not answered within %1 s. Check its power and the line.</source>
        <translation>Der Wechselrichter hat innerhalb von %1 s nicht geantwortet. Prüfen Sie seine Versorgung und die Leitung.</translation>
    </message>
    <message>
        <source>Update complete</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>The update is done. To update again, close this window and use Update Firmware.</source>
        <translation>Das Update ist fertig. Für ein weiteres Update dieses Fenster schließen und „Firmware aktualisieren“ verwenden.</translation>
    </message>
    <message>
        <source>Versions before → after:</source>
        <translation>Versionen vorher → nachher:</translation>
    </message>
    <message>
        <source>The main window connects to the inverter again.</source>
        <translation>Das Hauptfenster verbindet sich wieder mit dem Wechselrichter.</translation>
    </message>
    <message>
        <source>Firmware update finished.</source>
        <translation>Firmware-Update beendet.</translation>
    </message>
    <message>
        <source>Cancelled at %p%</source>
        <translation>Abgebrochen bei %p%</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>The firmware update was cancelled.</source>
        <translation>Die Firmware-Aktualisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Finished, versions differ</source>
        <translation>Fertig, Versionen weichen ab</translation>
    </message>
    <message>
        <source>Update finished with a warning</source>
        <translation>Aktualisierung mit Warnung beendet</translation>
    </message>
    <message>
        <source>Firmware update finished, but the inverter does not run the image&apos;s versions.</source>
        <translation>Die Firmware-Aktualisierung ist beendet, aber der Wechselrichter läuft nicht mit den Versionen des Images.</translation>
    </message>
    <message>
        <source>The inverter has not answered yet. Check its power and the line; when you close this window, the main window tries to connect.</source>
        <translation>Der Wechselrichter hat noch nicht geantwortet. Prüfen Sie seine Versorgung und die Leitung; wenn Sie dieses Fenster schließen, versucht das Hauptfenster zu verbinden.</translation>
    </message>
    <message>
        <source>The inverter restarted in Modbus G4. This application only works with G3. Switch it to G3 now? The main window then connects and reads it again.</source>
        <translation>Der Wechselrichter ist in Modbus G4 neu gestartet. Diese Anwendung arbeitet nur mit G3. Jetzt auf G3 umschalten? Das Hauptfenster verbindet sich dann und liest ihn neu.</translation>
    </message>
    <message>
        <source>The main window switches the inverter to G3 and reads it again.</source>
        <translation>Das Hauptfenster schaltet den Wechselrichter auf G3 um und liest ihn neu.</translation>
    </message>
    <message>
        <source>The inverter stays in G4. The main window connects to it again.</source>
        <translation>Der Wechselrichter bleibt in G4. Das Hauptfenster verbindet sich wieder mit ihm.</translation>
    </message>
</context>
<context>
    <name>ImageProblem</name>
    <message>
        <source>{} is no firmware image. Give a .vexa file.</source>
        <translation>{} ist keine Firmware-Datei. Geben Sie eine .vexa-Datei an.</translation>
    </message>
    <message>
        <source>Cannot find the image {}. Check the path.</source>
        <translation>Die Firmware-Datei {} wurde nicht gefunden. Prüfen Sie den Pfad.</translation>
    </message>
    <message>
        <source>Cannot read the image {}. Check its permissions.</source>
        <translation>Die Firmware-Datei {} kann nicht gelesen werden. Prüfen Sie ihre Zugriffsrechte.</translation>
    </message>
    <message>
        <source>The image {} is empty. Take the file again.</source>
        <translation>Die Firmware-Datei {} ist leer. Besorgen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>The image {} is larger than the {} bytes an update can carry. Check that it is a firmware image.</source>
        <translation>Die Firmware-Datei {} ist größer als die {} Byte, die ein Update übertragen kann. Prüfen Sie, ob es eine Firmware-Datei ist.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>From the next start the window follows the system&apos;s language.</source>
        <translation>Ab dem nächsten Start folgt das Fenster der Systemsprache.</translation>
    </message>
    <message>
        <source>From the next start the window speaks %1.</source>
        <translation>Gewählte Sprache: %1. Sie gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>LogKind</name>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>frame out</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>frame in</source>
        <translation>empfangen</translation>
    </message>
    <message>
        <source>echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>trace</source>
        <translation>Trace</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open settings…</source>
        <translation>Einstellungen öffnen…</translation>
    </message>
    <message>
        <source>Save settings…</source>
        <translation>Einstellungen speichern…</translation>
    </message>
    <message>
        <source>Service report…</source>
        <translation>Servicebericht…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Auf PC-Uhrzeit setzen</translation>
    </message>
    <message>
        <source>Update firmware…</source>
        <translation>Firmware aktualisieren…</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Auf G4 umschalten</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Commission…</source>
        <translation>Inbetriebnahme…</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Sync history with server</source>
        <translation>Verlauf mit dem Server synchronisieren</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About Lintaro</source>
        <translation>Über Lintaro</translation>
    </message>
    <message>
        <source>Lintaro guide</source>
        <translation>Lintaro-Anleitung</translation>
    </message>
    <message>
        <source>Lintaro %1
Configures grid-connected solar inverters over RS-485 (Modbus RTU) and updates their firmware.</source>
        <translation>Lintaro %1
Konfiguriert netzgekoppelte Solar-Wechselrichter über RS-485 (Modbus RTU) und aktualisiert ihre Firmware.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Inverter</source>
        <translation>&amp;Wechselrichter</translation>
    </message>
    <message>
        <source>&amp;Plant</source>
        <translation>&amp;Anlage</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Scan for inverters: ports, baud rates and slave addresses</source>
        <translation>Wechselrichter suchen: Ports, Baudraten und Slave-Adressen</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Connection baud rate</source>
        <translation>Baudrate der Verbindung</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Slave-Adresse</translation>
    </message>
    <message>
        <source>Connection slave address</source>
        <translation>Slave-Adresse der Verbindung</translation>
    </message>
    <message>
        <source>Port %1 is no longer listed. Plug the adapter back in.</source>
        <translation>Port %1 ist nicht mehr aufgeführt. Stecken Sie den Adapter wieder ein.</translation>
    </message>
    <message>
        <source>1 changed row is not written to the inverter yet.</source>
        <translation>1 geänderte Zeile ist noch nicht in den Wechselrichter geschrieben.</translation>
    </message>
    <message>
        <source>%1 changed rows are not written to the inverter yet.</source>
        <translation>%1 geänderte Zeilen sind noch nicht in den Wechselrichter geschrieben.</translation>
    </message>
    <message>
        <source>Write them before closing?</source>
        <translation>Vor dem Schließen schreiben?</translation>
    </message>
    <message>
        <source>Connect and write them, or close without writing.</source>
        <translation>Verbinden Sie und schreiben Sie sie, oder schließen Sie ohne Schreiben.</translation>
    </message>
    <message>
        <source>Lintaro</source>
        <translation>Lintaro</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Messages and traffic on the line</source>
        <translation>Meldungen und Verkehr auf der Leitung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>This application only works with Modbus G3, do you want to switch versions?</source>
        <translation>Dieses Programm arbeitet nur mit Modbus G3. Möchten Sie die Version umschalten?</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>This application cannot be used in G4. Do you want to switch versions?
The connection will be closed.</source>
        <translation>Dieses Programm kann nicht mit G4 arbeiten. Möchten Sie die Version umschalten?
Die Verbindung wird dann getrennt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Kein Port</translation>
    </message>
    <message>
        <source>Please select a serial port first.</source>
        <translation>Bitte wählen Sie zuerst einen Port.</translation>
    </message>
    <message>
        <source>Invalid slave address</source>
        <translation>Ungültige Slave-Adresse</translation>
    </message>
    <message>
        <source>Please enter the slave address as a whole number.</source>
        <translation>Bitte geben Sie die Slave-Adresse als ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Invalid baud rate</source>
        <translation>Ungültige Baudrate</translation>
    </message>
    <message>
        <source>Please choose a baud rate from the list.</source>
        <translation>Bitte wählen Sie eine Baudrate aus der Liste.</translation>
    </message>
    <message>
        <source>The firmware update failed. %1</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>No firmware update was run. Press Connect to connect again.</source>
        <translation>Es wurde kein Firmware-Update ausgeführt. Drücken Sie Verbinden, um sich wieder zu verbinden.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Change to G4</source>
        <translation>Auf G4 umschalten</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Register %1 (%2)</source>
        <translation>Register %1 (%2)</translation>
    </message>
    <message>
        <source>Set to PC clock</source>
        <translation>Auf PC-Uhrzeit setzen</translation>
    </message>
    <message>
        <source>Puts this computer&apos;s date and time into the Date and Time rows; they are written with the next Write.</source>
        <translation>Übernimmt Datum und Uhrzeit dieses Computers in die Zeilen Datum und Uhrzeit; sie werden beim nächsten Schreiben geschrieben.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>%1 as read</source>
        <translation>%1, gelesen</translation>
    </message>
    <message>
        <source>Changed: written with the next Write. Escape undoes it.</source>
        <translation>Geändert: wird beim nächsten Schreiben geschrieben. Esc macht es rückgängig.</translation>
    </message>
    <message>
        <source>Write (%1)</source>
        <translation>Schreiben (%1)</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 Nothing was sent.</source>
        <translation>%1: %2 Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The slave address of the connection panel is no number. Nothing was sent.</source>
        <translation>Die Slave-Adresse der Verbindung ist keine Zahl. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. The tool will reconnect with these settings.</source>
        <translation>Der Wechselrichter wechselt auf %1 Baud, Slave %2. Das Programm verbindet sich danach mit diesen Einstellungen neu.</translation>
    </message>
    <message>
        <source>Write cancelled: nothing was sent.</source>
        <translation>Schreiben abgebrochen: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Reconnecting at %1 baud, slave %2.</source>
        <translation>Neu verbinden mit %1 Baud, Slave %2.</translation>
    </message>
    <message>
        <source>Nothing to write: no row was changed.</source>
        <translation>Nichts zu schreiben: Keine Zeile wurde geändert.</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 werden geschrieben…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote %1 of %2. Not written: %3. Check the values and write again.</source>
        <translation>%1 von %2 geschrieben. Nicht geschrieben: %3. Prüfen Sie die Werte und schreiben Sie erneut.</translation>
    </message>
    <message>
        <source>Lintaro settings (*.json);;All files (*)</source>
        <translation>Lintaro-Einstellungen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connect to the inverter first: the file holds its settings as read.</source>
        <translation>Verbinden Sie sich zuerst mit dem Wechselrichter: Die Datei enthält seine gelesenen Einstellungen.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2. Choose another folder.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Settings saved to %1.</source>
        <translation>Einstellungen in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 rows could not be read and are left out.</source>
        <translation>Einstellungen in %1 gespeichert; %2 Zeilen konnten nicht gelesen werden und fehlen.</translation>
    </message>
    <message>
        <source>Connect to the inverter first, then open the settings file.</source>
        <translation>Verbinden Sie sich zuerst mit dem Wechselrichter, dann öffnen Sie die Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Settings file refused</source>
        <translation>Einstellungsdatei abgelehnt</translation>
    </message>
    <message>
        <source>%1 was saved %2. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 wurde am %2 gespeichert. Haken Sie die Einstellungen an, die in die Schreibfelder sollen; Schreiben sendet sie.</translation>
    </message>
    <message>
        <source>%1 was saved %2 from %3. Tick the settings to put into the write fields; Write sends them.</source>
        <translation>%1 wurde am %2 von %3 gespeichert. Haken Sie die Einstellungen an, die in die Schreibfelder sollen; Schreiben sendet sie.</translation>
    </message>
    <message>
        <source>No settings taken from the file.</source>
        <translation>Keine Einstellungen aus der Datei übernommen.</translation>
    </message>
    <message>
        <source>%1 settings from %2 are in the write fields. Press Write to send them.</source>
        <translation>%1 Einstellungen aus %2 stehen in den Schreibfeldern. Drücken Sie Schreiben, um sie zu senden.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The service report could not be written to %1: %2. Choose another folder.</source>
        <translation>Der Servicebericht konnte nicht in %1 geschrieben werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Report not written</source>
        <translation>Bericht nicht geschrieben</translation>
    </message>
    <message>
        <source>Service report saved to %1.</source>
        <translation>Servicebericht in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>New RS-485 settings</source>
        <translation>Neue RS-485-Einstellungen</translation>
    </message>
    <message>
        <source>Write and reconnect</source>
        <translation>Schreiben und neu verbinden</translation>
    </message>
    <message>
        <source>Changes not written</source>
        <translation>Änderungen nicht geschrieben</translation>
    </message>
    <message>
        <source>Write, then close</source>
        <translation>Schreiben, dann schließen</translation>
    </message>
    <message>
        <source>Close without writing</source>
        <translation>Ohne Schreiben schließen</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>Fenster offen lassen</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>Switching the inverter to G3, as asked after the update…</source>
        <translation>Der Wechselrichter wird wie nach der Aktualisierung gewünscht auf G3 umgeschaltet…</translation>
    </message>
    <message>
        <source>Change to G3</source>
        <translation>Auf G3 umschalten</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 can be written now. Press Write to send the changes.</source>
        <translation>%1 kann jetzt geschrieben werden. Klicken Sie auf Schreiben, um die Änderungen zu senden.</translation>
    </message>
    <message>
        <source>A serial port, or a network gateway typed as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>Eine serielle Schnittstelle oder ein Netzwerk-Gateway, eingegeben als rfc2217://HOST:PORT oder tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>The inverter will switch to %1 baud, slave %2. %3 passes bytes at the gateway&apos;s own rate: set the gateway to %1 baud too, or the tool cannot reach the inverter again.</source>
        <translation>Der Wechselrichter wechselt auf %1 Baud, Slave %2. %3 überträgt Bytes mit der eigenen Rate des Gateways: Stellen Sie das Gateway ebenfalls auf %1 Baud, sonst erreicht das Programm den Wechselrichter nicht mehr.</translation>
    </message>
</context>
<context>
    <name>ModbusException</name>
    <message>
        <source>unknown exception</source>
        <translation>unbekannte Ausnahme</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>ungültige Funktion</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>ungültige Datenadresse</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>ungültiger Datenwert</translation>
    </message>
    <message>
        <source>server device failure</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>acknowledge</source>
        <translation>Bestätigung, in Bearbeitung</translation>
    </message>
    <message>
        <source>server device busy</source>
        <translation>Gerät beschäftigt</translation>
    </message>
    <message>
        <source>memory parity error</source>
        <translation>Speicher-Paritätsfehler</translation>
    </message>
    <message>
        <source>gateway path unavailable</source>
        <translation>Gateway-Pfad nicht verfügbar</translation>
    </message>
    <message>
        <source>gateway target device failed to respond</source>
        <translation>Zielgerät hinter dem Gateway antwortet nicht</translation>
    </message>
</context>
<context>
    <name>MonitorWindow</name>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv *.txt);;All files (*)</source>
        <translation>Tabulatorgetrennter Text (*.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Log and traffic</source>
        <translation>Protokoll und Datenverkehr</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>; %1 older records dropped (the log keeps the last %2)</source>
        <translation>; %1 ältere Einträge verworfen (das Protokoll behält die letzten %2)</translation>
    </message>
    <message>
        <source> – paused</source>
        <translation> – angehalten</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Protokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>Could not write %1: %2
Choose another folder and save again.</source>
        <translation>%1 konnte nicht geschrieben werden: %2
Wählen Sie einen anderen Ordner und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>OpenSettingsDialog</name>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Im Gerät</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Put into write fields</source>
        <translation>In die Schreibfelder übernehmen</translation>
    </message>
</context>
<context>
    <name>Pickers</name>
    <message>
        <source>(%1 more problems, see the console)</source>
        <translation>(%1 weitere Probleme, siehe Konsole)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ländernorm</translation>
    </message>
    <message>
        <source>Country codes</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Norms</source>
        <translation>Normen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Stunde:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Minute:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Sekunde:</translation>
    </message>
    <message>
        <source>No value read yet (%1): all flags start clear.</source>
        <translation>Noch kein Wert gelesen (%1): Alle Bits sind zunächst aus.</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Leistungssteuerung</translation>
    </message>
    <message>
        <source>Choose a country on the left, then its norm.</source>
        <translation>Wählen Sie links ein Land und dann seine Norm.</translation>
    </message>
    <message>
        <source>The catalogue lists no norm for %1; choose another country.</source>
        <translation>Der Katalog nennt keine Norm für %1; wählen Sie ein anderes Land.</translation>
    </message>
    <message>
        <source>Choose a norm of %1 on the right, then Submit.</source>
        <translation>Wählen Sie rechts eine Norm für %1 und dann Übernehmen.</translation>
    </message>
</context>
<context>
    <name>PlantLines</name>
    <message>
        <source>&quot;%1&quot; in the slaves &quot;%2&quot; is no address from 1 to 247. Write e.g. 1,4,7-12.</source>
        <translation>„%1“ in den Slaves „%2“ ist keine Adresse von 1 bis 247. Schreiben Sie z. B. 1,4,7-12.</translation>
    </message>
    <message>
        <source>The range %1 runs backwards. Write the lower address first.</source>
        <translation>Der Bereich %1 ist verkehrt herum. Schreiben Sie die niedrigere Adresse zuerst.</translation>
    </message>
    <message>
        <source>Slave %1 is named twice in &quot;%2&quot;. Name each once.</source>
        <translation>Slave %1 steht zweimal in „%2“. Nennen Sie jeden nur einmal.</translation>
    </message>
</context>
<context>
    <name>PlantModel</name>
    <message>
        <source>Line</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>The plant&apos;s run ended early: %1. Run the plan again.</source>
        <translation>Der Durchlauf der Anlage endete vorzeitig: %1. Führen Sie den Plan erneut aus.</translation>
    </message>
</context>
<context>
    <name>PlantRun</name>
    <message>
        <source>reading</source>
        <translation>liest</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>reading the protocol generation</source>
        <translation>liest die Protokollgeneration</translation>
    </message>
    <message>
        <source>switching to G3</source>
        <translation>schaltet auf G3 um</translation>
    </message>
    <message>
        <source>comparing settings</source>
        <translation>vergleicht die Einstellungen</translation>
    </message>
    <message>
        <source>equal, skipped</source>
        <translation>gleich, übersprungen</translation>
    </message>
    <message>
        <source>writing %1 settings</source>
        <translation>schreibt %1 Einstellungen</translation>
    </message>
    <message>
        <source>setting the clock</source>
        <translation>stellt die Uhr</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gestellt</translation>
    </message>
    <message>
        <source>versions equal, skipped</source>
        <translation>Versionen gleich, übersprungen</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>updating %1%</source>
        <translation>Update %1 %</translation>
    </message>
    <message>
        <source>updating %1%, %2 left</source>
        <translation>Update %1 %, noch %2</translation>
    </message>
    <message>
        <source>identifying after the update</source>
        <translation>fragt nach dem Update die Kennung ab</translation>
    </message>
    <message>
        <source>scanning slaves %1 to %2</source>
        <translation>sucht Slaves %1 bis %2</translation>
    </message>
    <message>
        <source>finished, 1 inverter</source>
        <translation>fertig, 1 Wechselrichter</translation>
    </message>
    <message>
        <source>finished, %1 inverters</source>
        <translation>fertig, %1 Wechselrichter</translation>
    </message>
    <message>
        <source>inverter %1 of %2, slave %3: %4</source>
        <translation>Wechselrichter %1 von %2, Slave %3: %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>nicht verlangt</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>%1 s behind</source>
        <translation>%1 s nach</translation>
    </message>
    <message>
        <source>%1 s ahead</source>
        <translation>%1 s vor</translation>
    </message>
    <message>
        <source>%1 min %2 s behind</source>
        <translation>%1 min %2 s nach</translation>
    </message>
    <message>
        <source>%1 min %2 s ahead</source>
        <translation>%1 min %2 s vor</translation>
    </message>
    <message>
        <source>%1 d %2 h behind</source>
        <translation>%1 d %2 h nach</translation>
    </message>
    <message>
        <source>%1 d %2 h ahead</source>
        <translation>%1 d %2 h vor</translation>
    </message>
    <message>
        <source>switched from G4 to G3</source>
        <translation>von G4 auf G3 umgeschaltet</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>set, was %1</source>
        <translation>gestellt, ging %1</translation>
    </message>
    <message>
        <source>The firmware update failed; its log is in the record. Check the line and run the plan again.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen; sein Protokoll steht im Datensatz. Prüfen Sie die Leitung und führen Sie den Plan erneut aus.</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned. Records in %3.</source>
        <translation>%1 von %2 Wechselrichtern in Betrieb genommen. Datensätze in %3.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>none reported</source>
        <translation>keine gemeldet</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 of %2 inverters commissioned, but %3 of the run&apos;s files could not be written (see why above). Records in %4.</source>
        <translation>%1 von %2 Wechselrichtern in Betrieb genommen, aber %3 Dateien des Laufs konnten nicht geschrieben werden (Gründe siehe oben). Datensätze in %4.</translation>
    </message>
    <message>
        <source>updated, versions differ</source>
        <translation>aktualisiert, Versionen weichen ab</translation>
    </message>
    <message>
        <source>Stopped as asked, before the next step. Run the plan again to finish.</source>
        <translation>Wie gewünscht vor dem nächsten Schritt angehalten. Führen Sie den Plan erneut aus, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>ended, every inverter failed</source>
        <translation>beendet, jeder Wechselrichter fehlgeschlagen</translation>
    </message>
    <message>
        <source>ended: %1 done, %2 failed</source>
        <translation>beendet: %1 erledigt, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 is not there. Plug the adapter in, check the line&apos;s port, then run the plan again.</source>
        <translation>%1 ist nicht vorhanden. Stecken Sie den Adapter ein, prüfen Sie den Port der Leitung und führen Sie den Plan erneut aus.</translation>
    </message>
</context>
<context>
    <name>PlantWindow</name>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>scan range</source>
        <translation>Suchbereich</translation>
    </message>
    <message>
        <source>%1 – choose</source>
        <translation>%1 – auswählen</translation>
    </message>
    <message>
        <source>Commission a plant</source>
        <translation>Anlage in Betrieb nehmen</translation>
    </message>
    <message>
        <source>Give the plant&apos;s lines, or open a plan file; Run saves the plan and commissions every inverter.</source>
        <translation>Geben Sie die Leitungen der Anlage an oder öffnen Sie eine Plandatei; „Ausführen“ speichert den Plan und nimmt jeden Wechselrichter in Betrieb.</translation>
    </message>
    <message>
        <source>1 inverter found at a second baud rate on a port was left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>1 Wechselrichter, der an einem Port mit einer zweiten Baudrate gefunden wurde, wurde ausgelassen: Eine Leitung hat nur eine Baudrate. Stellen Sie ihn auf die Baudrate der Leitung ein und fügen Sie ihn dann hinzu.</translation>
    </message>
    <message>
        <source>%1 inverters found at a second baud rate on a port were left out: a line has one baud rate. Set them to the line&apos;s rate, then add them.</source>
        <translation>%1 Wechselrichter, die an einem Port mit einer zweiten Baudrate gefunden wurden, wurden ausgelassen: Eine Leitung hat nur eine Baudrate. Stellen Sie sie auf die Baudrate der Leitung ein und fügen Sie sie dann hinzu.</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Open run folder</source>
        <translation>Ausführungsordner öffnen</translation>
    </message>
    <message>
        <source>Open summary PDF</source>
        <translation>Zusammenfassung (PDF) öffnen</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Leitungen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Slaves as</source>
        <translation>Slaves als</translation>
    </message>
    <message>
        <source>Slaves (e.g. 1-10,12)</source>
        <translation>Slaves (z. B. 1-10,12)</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Leitung hinzufügen</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Leitung entfernen</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Settings (*.json)</source>
        <translation>Einstellungen (*.json)</translation>
    </message>
    <message>
        <source>Set clocks from this computer</source>
        <translation>Uhren nach diesem Computer stellen</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>Firmware (*.vexa)</source>
        <translation>Firmware (*.vexa)</translation>
    </message>
    <message>
        <source>Fast transfer</source>
        <translation>Schnelle Übertragung</translation>
    </message>
    <message>
        <source>Report folder</source>
        <translation>Berichtsordner</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Open plan…</source>
        <translation>Plan öffnen…</translation>
    </message>
    <message>
        <source>Save plan…</source>
        <translation>Plan speichern…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open plan</source>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Plan (*.json)</source>
        <translation>Plan (*.json)</translation>
    </message>
    <message>
        <source>Save plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>Stopping at the next check point; the records of what was done are written.</source>
        <translation>Stopp am nächsten Prüfpunkt; die Aufzeichnungen über das Erledigte werden geschrieben.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Leitung %1: %2</translation>
    </message>
    <message>
        <source>Line %1: a scan takes one range of addresses, e.g. 1-40.</source>
        <translation>Leitung %1: Eine Suche braucht genau einen Adressbereich, z. B. 1-40.</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1: %2. Choose another folder.</source>
        <translation>Der Plan konnte nicht unter %1 gespeichert werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Plan saved to %1; lintaro-cli commission runs the same file.</source>
        <translation>Plan unter %1 gespeichert; lintaro-cli commission führt dieselbe Datei aus.</translation>
    </message>
    <message>
        <source>Cannot read %1. Check the path and its permissions.</source>
        <translation>%1 kann nicht gelesen werden. Prüfen Sie den Pfad und die Zugriffsrechte.</translation>
    </message>
    <message>
        <source>Plan %1 opened. Run commissions it.</source>
        <translation>Plan %1 geöffnet. „Ausführen“ nimmt ihn in Betrieb.</translation>
    </message>
    <message>
        <source>Save the plan to run</source>
        <translation>Plan zum Ausführen speichern</translation>
    </message>
    <message>
        <source>Running. Stop ends every line at its next check point.</source>
        <translation>Läuft. „Stopp“ beendet jede Leitung an ihrem nächsten Prüfpunkt.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Leitung %1</translation>
    </message>
    <message>
        <source>Line %1 (%2): %3</source>
        <translation>Leitung %1 (%2): %3</translation>
    </message>
    <message>
        <source>No program here opens folders. The run&apos;s files are in %1.</source>
        <translation>Hier ist kein Programm zum Öffnen von Ordnern vorhanden. Die Dateien des Laufs liegen in %1.</translation>
    </message>
    <message>
        <source>No PDF viewer is installed. Install one, or copy the summary from %1.</source>
        <translation>Kein PDF-Betrachter installiert. Installieren Sie einen oder kopieren Sie die Zusammenfassung aus %1.</translation>
    </message>
</context>
<context>
    <name>PowerControlFlags</name>
    <message>
        <source>Active power enable</source>
        <translation>Wirkleistung aktivieren</translation>
    </message>
    <message>
        <source>Reactive power enable</source>
        <translation>Blindleistung aktivieren</translation>
    </message>
    <message>
        <source>Reactive power mode</source>
        <translation>Blindleistungsmodus</translation>
    </message>
    <message>
        <source>SVG Enable</source>
        <translation>SVG aktivieren</translation>
    </message>
    <message>
        <source>SVG Reactive mode selection</source>
        <translation>SVG: Auswahl Blindleistungsmodus</translation>
    </message>
    <message>
        <source>SVG Power factor compensation enable</source>
        <translation>SVG: Leistungsfaktor-Kompensation aktivieren</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Night operation enable</source>
        <translation>Nachtbetrieb aktivieren</translation>
    </message>
    <message>
        <source>none set</source>
        <translation>keine gesetzt</translation>
    </message>
</context>
<context>
    <name>RecordModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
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
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>e.g. Solar park Nord, roof B</source>
        <translation>z. B. Solarpark Nord, Dach B</translation>
    </message>
    <message>
        <source>optional, printed on the report</source>
        <translation>optional, steht im Bericht</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>ScanDialog</name>
    <message>
        <source>%1 s left</source>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <translation>noch %1 min %2 s</translation>
    </message>
    <message>
        <source>Find inverters</source>
        <translation>Wechselrichter suchen</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Alle Ports</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud rates</source>
        <translation>Baudraten</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Slave addresses</source>
        <translation>Slave-Adressen</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Stops the scan and connects to the selected inverter</source>
        <translation>Beendet die Suche und verbindet mit dem gewählten Wechselrichter</translation>
    </message>
    <message>
        <source>Open in plant window…</source>
        <translation>Im Anlagenfenster öffnen…</translation>
    </message>
    <message>
        <source>Stops the scan and opens every inverter found in the plant window</source>
        <translation>Beendet die Suche und öffnet alle gefundenen Wechselrichter im Anlagenfenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop here</source>
        <translation>Hier aufhören</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Baud rates must be whole numbers separated by commas, e.g. 115200, 9600.</source>
        <translation>Baudraten müssen ganze Zahlen sein, durch Kommas getrennt, z. B. 115200, 9600.</translation>
    </message>
    <message>
        <source>Scanning. Nothing is written to any device.</source>
        <translation>Suche läuft. Auf kein Gerät wird geschrieben.</translation>
    </message>
    <message>
        <source>%1 at %2 baud, slave %3 — %4</source>
        <translation>%1 mit %2 Baud, Slave %3 — %4</translation>
    </message>
    <message>
        <source>Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?</source>
        <translation>Wechselrichter haben mit %1 Baud an %2 geantwortet. Die Suche wartet: hier aufhören oder weitersuchen und den Rest versuchen?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
</context>
<context>
    <name>ScanText</name>
    <message>
        <source>Scan cancelled.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>Scan done: no inverter answered. Check the wiring (A/B) and the port.</source>
        <translation>Suche beendet: Kein Wechselrichter hat geantwortet. Prüfen Sie die Verdrahtung (A/B) und den Port.</translation>
    </message>
    <message>
        <source>No serial port to scan. Plug in the adapter and press Refresh.</source>
        <translation>Kein Port zum Durchsuchen. Schließen Sie den Adapter an und klicken Sie auf „Aktualisieren“.</translation>
    </message>
    <message>
        <source>No baud rate to scan. Enter at least one, e.g. 115200.</source>
        <translation>Keine Baudrate zum Durchsuchen. Geben Sie mindestens eine ein, z. B. 115200.</translation>
    </message>
    <message>
        <source>A baud rate of 0 cannot be scanned. Enter rates such as 9600 or 115200.</source>
        <translation>Mit Baudrate 0 kann nicht gesucht werden. Geben Sie Werte wie 9600 oder 115200 ein.</translation>
    </message>
    <message>
        <source>no identification</source>
        <translation>keine Kennung</translation>
    </message>
    <message>
        <source>something answers at this baud rate, garbled</source>
        <translation>bei dieser Baudrate antwortet etwas, aber unleserlich</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found; the rest was not tried.</source>
        <translation>Suche beendet: %1 Gerät(e) gefunden; der Rest wurde nicht versucht.</translation>
    </message>
    <message>
        <source>Scan done: %1 device(s) found.</source>
        <translation>Suche beendet: %1 Gerät(e) gefunden.</translation>
    </message>
    <message>
        <source>Slave addresses must run from %1 to %2, the first not above the last.</source>
        <translation>Slave-Adressen müssen zwischen %1 und %2 liegen, die erste nicht über der letzten.</translation>
    </message>
    <message>
        <source>The scan stopped: %1</source>
        <translation>Die Suche wurde beendet: %1</translation>
    </message>
    <message>
        <source>Port %1 is gone. Plug the adapter back in, then scan again.</source>
        <translation>Port %1 ist weg. Stecken Sie den Adapter wieder ein und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>Port %1 could not be opened and was skipped. Close any program that uses it, then scan again.</source>
        <translation>Port %1 ließ sich nicht öffnen und wurde übersprungen. Schließen Sie jedes Programm, das ihn benutzt, und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>Answers on %1 at %2 baud come later than a quick sweep waits (a slow device or the adapter&apos;s latency timer): asking the %3 silent address(es) again, more slowly.</source>
        <translation>Antworten auf %1 bei %2 Baud kommen später, als ein schneller Durchlauf wartet (ein langsames Gerät oder der Latenz-Timer des Adapters): Die %3 stummen Adressen werden langsamer erneut gefragt.</translation>
    </message>
    <message>
        <source>Port %1 stopped working (%2). Check that the adapter is plugged in, then scan again.</source>
        <translation>Port %1 funktioniert nicht mehr (%2). Prüfen Sie, ob der Adapter eingesteckt ist, und suchen Sie erneut.</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>Ausnahme %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>%1 passes bytes at the gateway&apos;s own rate: the scan can test only that rate, listed as %2 baud. To scan every rate, use rfc2217:// if the gateway offers it.</source>
        <translation>%1 überträgt Bytes mit der eigenen Rate des Gateways: Die Suche kann nur diese Rate prüfen, aufgeführt als %2 Baud. Um alle Raten zu prüfen, nutzen Sie rfc2217://, falls das Gateway es anbietet.</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Did not finish: the update window was closed while it ran</source>
        <translation>Nicht beendet: Das Update-Fenster wurde während des Laufs geschlossen</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Country code: %1 (%2)</source>
        <translation>Ländernorm: %1 (%2)</translation>
    </message>
    <message>
        <source>not in the country-code catalogue</source>
        <translation>nicht im Ländernorm-Katalog</translation>
    </message>
    <message>
        <source>No setting changed in this session.</source>
        <translation>In dieser Sitzung wurde keine Einstellung geändert.</translation>
    </message>
    <message>
        <source>1 setting changed in this session.</source>
        <translation>1 Einstellung wurde in dieser Sitzung geändert.</translation>
    </message>
    <message>
        <source>%1 settings changed in this session.</source>
        <translation>%1 Einstellungen wurden in dieser Sitzung geändert.</translation>
    </message>
    <message>
        <source>No settings were read in this session.</source>
        <translation>In dieser Sitzung wurden keine Einstellungen gelesen.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>At connect</source>
        <translation>Beim Verbinden</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Zuletzt gelesen</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>Power control flags: %1</source>
        <translation>Leistungssteuerung: %1</translation>
    </message>
    <message>
        <source>Image: %1</source>
        <translation>Firmware-Datei: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Größe: %1 Byte</translation>
    </message>
    <message>
        <source>CRC-32: %1</source>
        <translation>CRC-32: %1</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Update log</source>
        <translation>Update-Protokoll</translation>
    </message>
    <message>
        <source>Lintaro service report</source>
        <translation>Lintaro-Servicebericht</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Tool version: Lintaro %1</source>
        <translation>Programmversion: Lintaro %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Standort: %1</translation>
    </message>
    <message>
        <source>Technician: %1</source>
        <translation>Techniker: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>Port: %1, %2 baud, slave address %3</source>
        <translation>Port: %1, %2 Baud, Slave-Adresse %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Identification: %1</source>
        <translation>Kennung: %1</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>No firmware update ran in this session.</source>
        <translation>In dieser Sitzung lief kein Firmware-Update.</translation>
    </message>
    <message>
        <source>Succeeded, but the inverter does not report the image&apos;s versions</source>
        <translation>Erfolgreich, aber der Wechselrichter meldet nicht die Versionen des Images</translation>
    </message>
</context>
<context>
    <name>SettingRows</name>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Slave Address</source>
        <translation>Slave-Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ländernorm</translation>
    </message>
    <message>
        <source>Safety regulation version</source>
        <translation>Version der Sicherheitsnorm</translation>
    </message>
    <message>
        <source>Remote on/off</source>
        <translation>Fern-Ein/Aus</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Leistungssteuerung</translation>
    </message>
    <message>
        <source>Active power export limit</source>
        <translation>Einspeisebegrenzung (Wirkleistung)</translation>
    </message>
    <message>
        <source>Active power import limit</source>
        <translation>Bezugsbegrenzung (Wirkleistung)</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindleistung</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>Std:Min:Sek</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>The settings file is damaged: %1. Save the settings again from an inverter.</source>
        <translation>Die Einstellungsdatei ist beschädigt: %1. Speichern Sie die Einstellungen erneut von einem Wechselrichter.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>%1 has no text &quot;%2&quot;</source>
        <translation>%1 hat keinen Text „%2“</translation>
    </message>
    <message>
        <source>%1 has no whole number &quot;%2&quot;</source>
        <translation>%1 hat keine ganze Zahl „%2“</translation>
    </message>
    <message>
        <source>a register value is missing</source>
        <translation>Ein Registerwert fehlt</translation>
    </message>
    <message>
        <source>register value %1 is out of range %2 to %3</source>
        <translation>Registerwert %1 liegt außerhalb des Bereichs %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;identification&quot; is not an object</source>
        <translation>„identification“ ist kein Objekt</translation>
    </message>
    <message>
        <source>the identification</source>
        <translation>Die Kennung</translation>
    </message>
    <message>
        <source>the identification&apos;s &quot;versions&quot; is not an object</source>
        <translation>„versions“ der Kennung ist kein Objekt</translation>
    </message>
    <message>
        <source>a version in the identification is no text</source>
        <translation>Eine Version in der Kennung ist kein Text</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 names no setting of this inverter (address &quot;%2&quot;)</source>
        <translation>%1 nennt keine Einstellung dieses Wechselrichters (Adresse „%2“)</translation>
    </message>
    <message>
        <source>%1 has address %2 but the label &quot;%3&quot; instead of &quot;%4&quot;</source>
        <translation>%1 hat die Adresse %2, aber die Bezeichnung „%3“ statt „%4“</translation>
    </message>
    <message>
        <source>%1 (%2) has no list &quot;registers&quot;</source>
        <translation>%1 (%2) hat keine Liste „registers“</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: a register value is not a whole number from 0 to 65535. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) in der Datei: Ein Registerwert ist keine ganze Zahl von 0 bis 65535. Es wurde nichts geändert. Korrigieren Sie die Datei oder speichern Sie sie erneut.</translation>
    </message>
    <message>
        <source>%1 (%2) has %3 register values instead of %4</source>
        <translation>%1 (%2) hat %3 Registerwerte statt %4</translation>
    </message>
    <message>
        <source>%1 (%2) in the file: %3. Nothing was changed. Correct the file or save it again.</source>
        <translation>%1 (%2) in der Datei: %3. Es wurde nichts geändert. Korrigieren Sie die Datei oder speichern Sie sie erneut.</translation>
    </message>
    <message>
        <source>This JSON file is not a Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Diese JSON-Datei ist keine Lintaro-Einstellungsdatei. Wählen Sie eine mit „Einstellungen speichern…“ erstellte Datei.</translation>
    </message>
    <message>
        <source>This settings file has format version %1; this Lintaro reads format version %2 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Diese Einstellungsdatei hat Formatversion %1; dieses Lintaro liest nur Formatversion %2. Öffnen Sie sie mit dem Lintaro, das sie gespeichert hat, oder speichern Sie die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>This settings file has format version %1 (saved by Lintaro %2); this Lintaro reads format version %3 only. Open it with the Lintaro that saved it, or save the settings again.</source>
        <translation>Diese Einstellungsdatei hat Formatversion %1 (gespeichert von Lintaro %2); dieses Lintaro liest nur Formatversion %3. Öffnen Sie sie mit dem Lintaro, das sie gespeichert hat, oder speichern Sie die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>it has no object &quot;connection&quot;</source>
        <translation>Die Datei hat kein Objekt „connection“</translation>
    </message>
    <message>
        <source>the connection</source>
        <translation>Die Verbindung</translation>
    </message>
    <message>
        <source>it has no list &quot;rows&quot;</source>
        <translation>Die Datei hat keine Liste „rows“</translation>
    </message>
    <message>
        <source>%1 (%2) is in it twice</source>
        <translation>%1 (%2) steht zweimal darin</translation>
    </message>
    <message>
        <source>it holds no settings</source>
        <translation>Sie enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>The settings file is empty. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Die Einstellungsdatei ist leer. Wählen Sie eine mit „Einstellungen speichern…“ erstellte Datei.</translation>
    </message>
    <message>
        <source>The settings file ends too early: it was cut short. Nothing was changed. Save the settings again.</source>
        <translation>Die Einstellungsdatei endet zu früh: Sie wurde abgeschnitten. Es wurde nichts geändert. Speichern Sie die Einstellungen erneut.</translation>
    </message>
    <message>
        <source>The file is not valid JSON (%1 at byte %2), so it is no Lintaro settings file. Choose a file made with &quot;Save settings…&quot;.</source>
        <translation>Die Datei ist kein gültiges JSON (%1 bei Byte %2) und damit keine Lintaro-Einstellungsdatei. Wählen Sie eine mit „Einstellungen speichern…“ erstellte Datei.</translation>
    </message>
</context>
<context>
    <name>Traffic</name>
    <message>
        <source>protocol generation</source>
        <translation>Protokollgeneration</translation>
    </message>
    <message>
        <source>generation switch</source>
        <translation>Generationswechsel</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>incomplete answer (%1 bytes)</source>
        <translation>unvollständige Antwort (%1 Byte)</translation>
    </message>
    <message>
        <source>incomplete request</source>
        <translation>unvollständige Anfrage</translation>
    </message>
    <message>
        <source>read holding %1 ×%2</source>
        <translation>Holding-Register lesen %1 ×%2</translation>
    </message>
    <message>
        <source>write %1 = %2</source>
        <translation>schreiben %1 = %2</translation>
    </message>
    <message>
        <source>write %1 ×%2</source>
        <translation>schreiben %1 ×%2</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>→ 1 value</source>
        <translation>→ 1 Wert</translation>
    </message>
    <message>
        <source>→ %1 values</source>
        <translation>→ %1 Werte</translation>
    </message>
    <message>
        <source>→ wrote %1 = %2</source>
        <translation>→ geschrieben %1 = %2</translation>
    </message>
    <message>
        <source>→ wrote %1 ×%2</source>
        <translation>→ geschrieben %1 ×%2</translation>
    </message>
    <message>
        <source>→ function %1</source>
        <translation>→ Funktion %1</translation>
    </message>
    <message>
        <source>update: arm</source>
        <translation>Update: scharf schalten</translation>
    </message>
    <message>
        <source>update: announce %1</source>
        <translation>Update: %1 ankündigen</translation>
    </message>
    <message>
        <source>update: data block %1 (%2 bytes)</source>
        <translation>Update: Datenblock %1 (%2 Byte)</translation>
    </message>
    <message>
        <source>update: finalize (end marker)</source>
        <translation>Update: abschließen (Endmarke)</translation>
    </message>
    <message>
        <source>update: finalize</source>
        <translation>Update: abschließen</translation>
    </message>
    <message>
        <source>update: start flash</source>
        <translation>Update: Flashen starten</translation>
    </message>
    <message>
        <source>update: bitmap query page %1</source>
        <translation>Update: Bitmap-Abfrage Seite %1</translation>
    </message>
    <message>
        <source>update: progress query %1/%2</source>
        <translation>Update: Fortschrittsabfrage %1/%2</translation>
    </message>
    <message>
        <source>announce: %1 at offset %2</source>
        <translation>Ankündigung: %1 bei Offset %2</translation>
    </message>
    <message>
        <source>announce: %1</source>
        <translation>Ankündigung: %1</translation>
    </message>
    <message>
        <source>ack</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>validate: %1</source>
        <translation>Prüfung: %1</translation>
    </message>
    <message>
        <source>start flash ack</source>
        <translation>Flashen gestartet (Bestätigung)</translation>
    </message>
    <message>
        <source>bitmap page %1</source>
        <translation>Bitmap Seite %1</translation>
    </message>
    <message>
        <source>progress %1%</source>
        <translation>Fortschritt %1 %</translation>
    </message>
    <message>
        <source>adapter echo of our request</source>
        <translation>Echo unserer Anfrage vom Adapter</translation>
    </message>
</context>
<context>
    <name>UpdateAdvice</name>
    <message>
        <source>Choose a readable, non-empty .vexa image and start the update again.</source>
        <translation>Wählen Sie eine lesbare, nicht leere .vexa-Datei und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Close any other program that uses the port, check that the adapter is plugged in, then start the update again.</source>
        <translation>Schließen Sie jedes andere Programm, das den Port verwendet, prüfen Sie, ob der Adapter eingesteckt ist, und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Start the update again when you are ready: the inverter resumes from the last block it confirmed.</source>
        <translation>Starten Sie das Update erneut, wenn Sie bereit sind: Der Wechselrichter setzt nach dem letzten bestätigten Block fort.</translation>
    </message>
    <message>
        <source>The inverter refused this image: check that it is meant for this inverter model, then start the update again.</source>
        <translation>Der Wechselrichter hat diese Firmware-Datei abgelehnt: Prüfen Sie, ob sie für dieses Wechselrichtermodell bestimmt ist, und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Check the cable, the adapter and the inverter&apos;s power, then start the update again to resume where it stopped.</source>
        <translation>Prüfen Sie Kabel, Adapter und die Versorgung des Wechselrichters und starten Sie das Update erneut, um dort fortzusetzen, wo es angehalten hat.</translation>
    </message>
    <message>
        <source>The inverter was already programming: leave its power on, wait a few minutes, then connect to it and check its versions.</source>
        <translation>Der Wechselrichter hatte bereits mit dem Programmieren begonnen: Lassen Sie ihn eingeschaltet, warten Sie einige Minuten, verbinden Sie sich dann mit ihm und prüfen Sie seine Versionen.</translation>
    </message>
    <message>
        <source>Check the slave address and the image&apos;s file name (plain letters and digits), then start the update again.</source>
        <translation>Prüfen Sie die Slave-Adresse und den Namen der Firmware-Datei (nur Buchstaben und Ziffern) und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Read the last lines of the log, check the line and the inverter&apos;s power, then start the update again.</source>
        <translation>Lesen Sie die letzten Zeilen des Protokolls, prüfen Sie die Leitung und die Versorgung des Wechselrichters und starten Sie das Update erneut.</translation>
    </message>
    <message>
        <source>Check the network and the gateway, then start the update again to resume where it stopped.</source>
        <translation>Prüfen Sie Netzwerk und Gateway und starten Sie das Update erneut, um dort fortzusetzen, wo es stehen blieb.</translation>
    </message>
    <message>
        <source>The inverter found the image it received faulty and did not program it: check the line, then start the update again to resume where it stopped.</source>
        <translation>Der Wechselrichter hat die empfangene Firmware als fehlerhaft erkannt und nicht programmiert: Prüfen Sie die Leitung und starten Sie das Update erneut, um dort fortzusetzen, wo es stehen blieb.</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Inverter: not known, the main window was not connected to it. Make sure that slave %1 on %2 is the inverter you mean.</source>
        <translation>Wechselrichter: unbekannt, das Hauptfenster war nicht mit ihm verbunden. Stellen Sie sicher, dass Slave %1 an %2 der gemeinte Wechselrichter ist.</translation>
    </message>
    <message>
        <source>model not reported</source>
        <translation>Modell nicht gemeldet</translation>
    </message>
    <message>
        <source>not reported</source>
        <translation>nicht gemeldet</translation>
    </message>
    <message>
        <source>Inverter: %1, serial number %2 (slave %3 on %4).</source>
        <translation>Wechselrichter: %1, Seriennummer %2 (Slave %3 an %4).</translation>
    </message>
    <message>
        <source>Update this inverter with %1?</source>
        <translation>Diesen Wechselrichter mit %1 aktualisieren?</translation>
    </message>
    <message>
        <source>Neither the inverter nor the image names its versions.</source>
        <translation>Weder der Wechselrichter noch die Firmware-Datei nennen ihre Versionen.</translation>
    </message>
    <message>
        <source>Versions, inverter → image:</source>
        <translation>Versionen, Wechselrichter → Firmware-Datei:</translation>
    </message>
    <message>
        <source>The inverter is switched to protocol G4 if needed and restarts after the update.</source>
        <translation>Der Wechselrichter wird bei Bedarf auf das Protokoll G4 umgeschaltet und startet nach dem Update neu.</translation>
    </message>
    <message>
        <source>The inverter already runs the image&apos;s versions.</source>
        <translation>Der Wechselrichter läuft bereits mit den Versionen des Images.</translation>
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
        <translation>%1 wird vom Wechselrichter nicht gemeldet und wurde nicht verglichen.</translation>
    </message>
    <message>
        <source>%1 are not reported by the inverter and were not compared.</source>
        <translation>%1 werden vom Wechselrichter nicht gemeldet und wurden nicht verglichen.</translation>
    </message>
    <message>
        <source>%1 %2 (image %3)</source>
        <translation>%1 %2 (Image %3)</translation>
    </message>
    <message>
        <source>The inverter does not run the image&apos;s versions: %1. Check that the image is meant for this inverter, then update again.</source>
        <translation>Der Wechselrichter läuft nicht mit den Versionen des Images: %1. Prüfen Sie, ob das Image für diesen Wechselrichter bestimmt ist, und aktualisieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>LastVisit</name>
    <message>
        <source>Last visit %1</source>
        <translation>Letzter Besuch %1</translation>
    </message>
    <message>
        <source>Last visit %1; firmware %2</source>
        <translation>Letzter Besuch %1; Firmware %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2</source>
        <translation>Letzter Besuch %1 durch %2</translation>
    </message>
    <message>
        <source>Last visit %1 by %2; firmware %3</source>
        <translation>Letzter Besuch %1 durch %2; Firmware %3</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No earlier visit in the history</source>
        <translation>Kein früherer Besuch im Verlauf</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>The history was not recorded, since %1</source>
        <translation>Der Verlauf wurde nicht gespeichert, denn %1</translation>
    </message>
    <message>
        <source>it is locked by another program; close it and try again</source>
        <translation>sie ist von einem anderen Programm gesperrt; schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>it cannot be written; check the file&apos;s and its folder&apos;s permissions</source>
        <translation>sie kann nicht geschrieben werden; prüfen Sie die Rechte der Datei und ihres Ordners</translation>
    </message>
    <message>
        <source>the disk is full; free some space</source>
        <translation>der Datenträger ist voll; geben Sie Speicherplatz frei</translation>
    </message>
    <message>
        <source>the file is damaged; move it aside and a new one is made</source>
        <translation>die Datei ist beschädigt; verschieben Sie sie, dann wird eine neue angelegt</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The history was not recorded, since the inverter did not give its serial number.</source>
        <translation>Der Verlauf wurde nicht gespeichert, denn der Wechselrichter hat seine Seriennummer nicht genannt.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>History message</source>
        <translation>Meldung des Verlaufs</translation>
    </message>
    <message>
        <source>Search the history</source>
        <translation>Verlauf durchsuchen</translation>
    </message>
    <message>
        <source>Serial number, model or site</source>
        <translation>Seriennummer, Modell oder Standort</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Wechselrichter</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Letzter Besuch</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Earlier visit</source>
        <translation>Früherer Besuch</translation>
    </message>
    <message>
        <source>Later visit</source>
        <translation>Späterer Besuch</translation>
    </message>
    <message>
        <source>Changes between the visits</source>
        <translation>Änderungen zwischen den Besuchen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Export to CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Changes from the visit of</source>
        <translation>Änderungen vom Besuch am</translation>
    </message>
    <message>
        <source>to that of</source>
        <translation>bis zu dem am</translation>
    </message>
    <message>
        <source>Timeline of the inverter chosen</source>
        <translation>Zeitverlauf des gewählten Wechselrichters</translation>
    </message>
    <message>
        <source>No inverter in the history matches. Change the search.</source>
        <translation>Kein Wechselrichter im Verlauf passt. Ändern Sie die Suche.</translation>
    </message>
    <message>
        <source>%1 inverters</source>
        <translation>%1 Wechselrichter</translation>
    </message>
    <message>
        <source>identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>settings read</source>
        <translation>Einstellungen gelesen</translation>
    </message>
    <message>
        <source>setting written</source>
        <translation>Einstellung geschrieben</translation>
    </message>
    <message>
        <source>clock set</source>
        <translation>Uhr gestellt</translation>
    </message>
    <message>
        <source>generation switched</source>
        <translation>Generation umgeschaltet</translation>
    </message>
    <message>
        <source>firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>commissioning</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. Choose another folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 Ereignisse in %2 geschrieben</translation>
    </message>
    <message>
        <source>Type the server's address, e.g. postgresql://anna@db.example.com/lintaro, then Sync.</source>
        <translation>Geben Sie die Adresse des Servers ein, z. B. postgresql://anna@db.example.com/lintaro, dann Synchronisieren.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <translation>Synchronisiere mit %1…</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse des Servers</translation>
    </message>
    <message>
        <source>postgresql://user@host/database</source>
        <translation>postgresql://benutzer@host/datenbank</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Sync with the server</source>
        <translation>Mit dem Server synchronisieren</translation>
    </message>
    <message>
        <source>Sync progress</source>
        <translation>Fortschritt der Synchronisierung</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Fetching events: %1 of %2</source>
        <translation>Ereignisse werden geholt: %1 von %2</translation>
    </message>
    <message>
        <source>Sending events: %1 of %2</source>
        <translation>Ereignisse werden gesendet: %1 von %2</translation>
    </message>
    <message>
        <source>The sync did not finish: %1</source>
        <translation>Die Synchronisierung wurde nicht abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Synced with %1: %2 events fetched, %3 sent.</source>
        <translation>Mit %1 synchronisiert: %2 Ereignisse geholt, %3 gesendet.</translation>
    </message>
</context>
<context>
    <name>UpdateLog</name>
    <message>
        <source>[ERROR] %1</source>
        <translation>[FEHLER] %1</translation>
    </message>
    <message>
        <source>[ERROR] unknown error</source>
        <translation>[FEHLER] unbekannter Fehler</translation>
    </message>
    <message>
        <source>  !! Exception after %1</source>
        <translation>  !! Ausnahme nach %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Invalid file – need .vexa</source>
        <translation>Ungültige Datei – eine .vexa-Datei wird benötigt</translation>
    </message>
    <message>
        <source>File        : %1  (%2 bytes)</source>
        <translation>Datei       : %1  (%2 Byte)</translation>
    </message>
    <message>
        <source>Session ID  : %1  (CRC32-LE)</source>
        <translation>Sitzungs-ID : %1  (CRC32-LE)</translation>
    </message>
    <message>
        <source>Slave addr  : %1   Baudrate: %2</source>
        <translation>Slave-Adresse : %1   Baudrate: %2</translation>
    </message>
    <message>
        <source>
Opening %1 @ %2 baud…</source>
        <translation>
%1 wird mit %2 Baud geöffnet…</translation>
    </message>
    <message>
        <source>Cannot open port: %1</source>
        <translation>Port kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Port busy – retrying in 1 s…</source>
        <translation>Port belegt – neuer Versuch in 1 s…</translation>
    </message>
    <message>
        <source>
─── G4 mode check ───</source>
        <translation>
─── Prüfung des G4-Modus ───</translation>
    </message>
    <message>
        <source>  Could not read mode register – proceeding anyway</source>
        <translation>  Modusregister nicht lesbar – es wird trotzdem fortgefahren</translation>
    </message>
    <message>
        <source>  Inverter in G3 – switching to G4…</source>
        <translation>  Wechselrichter im G3-Modus – Umschalten auf G4…</translation>
    </message>
    <message>
        <source>  Waiting %1 s for comm stack restart…</source>
        <translation>  Warten, %1 s, bis die Kommunikation neu gestartet ist…</translation>
    </message>
    <message>
        <source>  G4 mode set</source>
        <translation>  G4-Modus eingestellt</translation>
    </message>
    <message>
        <source>  Inverter already in G4 mode</source>
        <translation>  Wechselrichter ist bereits im G4-Modus</translation>
    </message>
    <message>
        <source>
─── Device &amp; Firmware Info ───</source>
        <translation>
─── Gerät und Firmware ───</translation>
    </message>
    <message>
        <source>  Model  : %1</source>
        <translation>  Modell : %1</translation>
    </message>
    <message>
        <source>  Serial : %1</source>
        <translation>  Seriennummer : %1</translation>
    </message>
    <message>
        <source>  (no MEI response)</source>
        <translation>  (keine MEI-Antwort)</translation>
    </message>
    <message>
        <source>
═══ Phase 1 – ANNOUNCE ═══</source>
        <translation>
═══ Phase 1 – ANNOUNCE ═══</translation>
    </message>
    <message>
        <source>  !! Exception</source>
        <translation>  !! Ausnahme</translation>
    </message>
    <message>
        <source>  Response: %1</source>
        <translation>  Antwort: %1</translation>
    </message>
    <message>
        <source>  Breakpoint resume from block %1</source>
        <translation>  Fortsetzung ab Block %1</translation>
    </message>
    <message>
        <source>  Device rejected – aborting.</source>
        <translation>  Vom Gerät abgelehnt – Abbruch.</translation>
    </message>
    <message>
        <source>
═══ Phase 2 – ARM ═══</source>
        <translation>
═══ Phase 2 – ARM ═══</translation>
    </message>
    <message>
        <source>  Waiting %1 ms…</source>
        <translation>  Warten, %1 ms…</translation>
    </message>
    <message>
        <source>  WARNING: exception after ARM – continuing anyway</source>
        <translation>  WARNUNG: Ausnahme nach ARM – es wird trotzdem fortgefahren</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks, resume from %2) ═══</source>
        <translation>
═══ Phase 3 – DATA  (%1 Blöcke, fortgesetzt ab %2) ═══</translation>
    </message>
    <message>
        <source>
═══ Phase 3 – DATA  (%1 blocks) ═══</source>
        <translation>
═══ Phase 3 – DATA  (%1 Blöcke) ═══</translation>
    </message>
    <message>
        <source>  Block %1/%2  %3%  %4 blk/s  ETA %5s</source>
        <translation>  Block %1/%2  %3 %  %4 Blöcke/s  noch %5 s</translation>
    </message>
    <message>
        <source>  DATA done – %1 blocks in %2s  (%3 blk/s)</source>
        <translation>  DATA fertig – %1 Blöcke in %2 s  (%3 Blöcke/s)</translation>
    </message>
    <message>
        <source>  ACK: %1 received, %2 timeouts</source>
        <translation>  ACK: %1 empfangen, %2 Zeitüberschreitungen</translation>
    </message>
    <message>
        <source>the last block it confirmed is block %1</source>
        <translation>der letzte bestätigte Block ist Block %1</translation>
    </message>
    <message>
        <source>it confirmed no block</source>
        <translation>es hat keinen Block bestätigt</translation>
    </message>
    <message>
        <source>[ERROR] The device has not answered for %1 s; %2. Check the line and the device&apos;s power, then start the update again: the device resumes from its last confirmed block.</source>
        <translation>[FEHLER] Das Gerät hat seit %1 s nicht geantwortet; %2. Prüfen Sie die Leitung und die Stromversorgung des Geräts und starten Sie das Update dann erneut: Das Gerät setzt beim letzten bestätigten Block fort.</translation>
    </message>
    <message>
        <source>
═══ Phase 3b – BITMAP ═══</source>
        <translation>
═══ Phase 3b – BITMAP ═══</translation>
    </message>
    <message>
        <source>  Page %1: no response</source>
        <translation>  Seite %1: keine Antwort</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing (last page – not retransmitting)</source>
        <translation>  Seite %1/%2: %3 fehlen (letzte Seite – wird nicht erneut gesendet)</translation>
    </message>
    <message>
        <source>  Page %1/%2: %3 missing</source>
        <translation>  Seite %1/%2: %3 fehlen</translation>
    </message>
    <message>
        <source>  Pass %1: all blocks OK</source>
        <translation>  Durchgang %1: alle Blöcke in Ordnung</translation>
    </message>
    <message>
        <source>  Pass %1: retransmitting %2 blocks…</source>
        <translation>  Durchgang %1: %2 Blöcke werden erneut gesendet…</translation>
    </message>
    <message>
        <source>    [%1/%2] block %3  offset 0x%4</source>
        <translation>    [%1/%2] Block %3  Offset 0x%4</translation>
    </message>
    <message>
        <source>    timeout</source>
        <translation>    Zeitüberschreitung</translation>
    </message>
    <message>
        <source>[ERROR] %1 of %2 blocks were never confirmed by the device – not finalizing. Check the line and the device, then start the update again.</source>
        <translation>[FEHLER] %1 von %2 Blöcken hat das Gerät nie bestätigt – es wird nicht abgeschlossen. Prüfen Sie die Leitung und das Gerät und starten Sie das Update dann erneut.</translation>
    </message>
    <message>
        <source>
═══ Phase 4 – FINALIZE ═══</source>
        <translation>
═══ Phase 4 – FINALIZE ═══</translation>
    </message>
    <message>
        <source>  Validate: %1</source>
        <translation>  Prüfung: %1</translation>
    </message>
    <message>
        <source>
═══ Phase 4b – START FLASH ═══</source>
        <translation>
═══ Phase 4b – START FLASH ═══</translation>
    </message>
    <message>
        <source>  Device ACK&apos;d – programming begun</source>
        <translation>  Gerät hat bestätigt – Programmierung begonnen</translation>
    </message>
    <message>
        <source>  No START FLASH ACK (may still be programming)</source>
        <translation>  Keine Bestätigung für START FLASH (programmiert eventuell noch)</translation>
    </message>
    <message>
        <source>
═══ Phase 5 – FLASH PROGRESS  (max %1s) ═══</source>
        <translation>
═══ Phase 5 – FLASH PROGRESS  (max. %1 s) ═══</translation>
    </message>
    <message>
        <source>  All components at 100% – rebooting…</source>
        <translation>  Alle Komponenten bei 100 % – Neustart…</translation>
    </message>
    <message>
        <source>
Firmware update complete!</source>
        <translation>
Firmware-Update abgeschlossen!</translation>
    </message>
    <message>
        <source>Inverter is rebooting. Reconnect once it is ready.</source>
        <translation>Der Wechselrichter startet neu. Verbinden Sie sich erneut, sobald er bereit ist.</translation>
    </message>
    <message>
        <source>[ERROR] The device did not validate the image (%1) – not starting the flash. Check the line, then start the update again to resume it.</source>
        <translation>[FEHLER] Das Gerät hat die Firmware nicht bestätigt (%1) – das Flashen wird nicht gestartet. Prüfen Sie die Leitung und starten Sie das Update erneut, um es fortzusetzen.</translation>
    </message>
</context>
</TS>
